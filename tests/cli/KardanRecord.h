/*
 * Builds one complete record by hand, so that a test of an output format compares against forms no
 * conjugation code has produced. Rows of forms, one per tense, are poured into the record's grid
 * in tense and person order, beside the input text, the register and the imperative. Each call
 * returns a new record by value, which a test may alter without touching another's. The expected
 * texts in the JSON and table tests repeat these forms, so a change here has to be made there too.
 */
#pragma once

// The record of "kardan" with the present stem "kon", written out form by form from the
// grammar, with its imperative, for the output formats to write.
#include "CliRecord.h"

#include <QStringList>

#include <array>

// Being inline lets several test files include this definition and still link into one program.
inline mrk::CliRecord kardanRecord()
{
    using namespace Qt::Literals::StringLiterals;
    // The row index is the tense number, from 0 for the Simple Past to 13 for the Future
    // Subjunctive. A row too many would not compile, but a missing one would leave an empty list
    // and a tense without forms.
    const std::array<QStringList, mrk::TenseCount> columns{{
        {u"kardam"_s, u"kardi"_s, u"kard"_s, u"kardim"_s, u"kardid"_s, u"kardand"_s},
        {u"mikardam"_s, u"mikardi"_s, u"mikard"_s, u"mikardim"_s, u"mikardid"_s, u"mikardand"_s},
        {u"kardeam"_s, u"kardei"_s, u"karde ast"_s, u"kardeim"_s, u"kardeid"_s, u"kardeand"_s},
        {u"mikardeam"_s, u"mikardei"_s, u"mikarde ast"_s, u"mikardeim"_s, u"mikardeid"_s,
         u"mikardeand"_s},
        {u"karde budam"_s, u"karde budi"_s, u"karde bud"_s, u"karde budim"_s, u"karde budid"_s,
         u"karde budand"_s},
        {u"karde budeam"_s, u"karde budei"_s, u"karde bude ast"_s, u"karde budeim"_s,
         u"karde budeid"_s, u"karde budeand"_s},
        {u"karde bâšam"_s, u"karde bâši"_s, u"karde bâšad"_s, u"karde bâšim"_s, u"karde bâšid"_s,
         u"karde bâšand"_s},
        {u"dâštam mikardam"_s, u"dâšti mikardi"_s, u"dâšt mikard"_s, u"dâštim mikardim"_s,
         u"dâštid mikardid"_s, u"dâštand mikardand"_s},
        {u"mikonam"_s, u"mikoni"_s, u"mikonad"_s, u"mikonim"_s, u"mikonid"_s, u"mikonand"_s},
        {u"dâram mikonam"_s, u"dâri mikoni"_s, u"dârad mikonad"_s, u"dârim mikonim"_s,
         u"dârid mikonid"_s, u"dârand mikonand"_s},
        {u"bekonam"_s, u"bekoni"_s, u"bekonad"_s, u"bekonim"_s, u"bekonid"_s, u"bekonand"_s},
        {u"konam"_s, u"koni"_s, u"konad"_s, u"konim"_s, u"konid"_s, u"konand"_s},
        {u"xâham kard"_s, u"xâhi kard"_s, u"xâhad kard"_s, u"xâhim kard"_s, u"xâhid kard"_s,
         u"xâhand kard"_s},
        {u"mixâham bekonam"_s, u"mixâhi bekoni"_s, u"mixâhad bekonad"_s, u"mixâhim bekonim"_s,
         u"mixâhid bekonid"_s, u"mixâhand bekonand"_s},
    }};
    mrk::CliRecord record;
    record.input = u"kardan"_s;
    record.formRegister = mrk::Register::Window; // the older pattern: konam, xâham kard
    // Singular first, then plural: the table shows them in the rows of to and šomâ.
    record.imperative = {u"bekon"_s, u"bekonid"_s};
    for (int tense = 0; tense < mrk::TenseCount; ++tense) {
        // The position within the row becomes the person, so "kard", third in row 0, is read back
        // as cell(0, 2).
        for (const QString &form : columns[std::size_t(tense)])
            record.grid.append(tense, form);
    }
    return record;
}
