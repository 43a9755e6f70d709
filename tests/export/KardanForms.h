/*
 * Keeps the forms of one verb as literal data and turns them into the table value that the export
 * tests feed to the code under test, so that expected forms do not come from the conjugation code.
 * forms() walks polarity, row and person, reads the three spellings at the same index from
 * Affirmative or Negative, and stores them as one cell under a key with the active voice and the
 * register asked for. For the written register it first looks in WrittenSaid for another
 * pronunciation. The row number ties these arrays and FormKey together, so a row moved in one has
 * to move in all.
 */
#pragma once

// The learner's table of "kardan" (to do), written out by hand from Persian grammar: past
// stem kard (کرد), present stem kon (کن), every tense affirmative and negative, and the
// imperative, and how each is said. The Persian joins می‌ and نمی‌ and the perfect endings with a zero-width
// non-joiner (U+200C, written \u200c below).

#include "FormTable.h"

#include <QString>

#include <array>

namespace kardan {

using mrk::FormCell;
using mrk::FormKey;
using mrk::FormTable;
using mrk::Polarities;
using mrk::Polarity;

// One tense, or the imperative, in one polarity. The index is the person, 0 to 5 for man, to, u,
// mâ, šomâ, išân, and the same index in the three arrays is the same form: in the first row of
// Affirmative, index 2 gives kard, its Persian spelling and its pronunciation. The rows are filled
// by position, so the order of these members has to stay as it is.
struct Row
{
    // Decides whether a form exists: where this is nullptr, forms() skips the person and reads
    // neither of the other two arrays.
    std::array<const char16_t *, 6> latin;
    // Has to be filled wherever latin is, since forms() does not test it on its own. The
    // non-joiner is written as an escape because it cannot be seen in an editor, and a text
    // without it would no longer equal the expected one.
    std::array<const char16_t *, 6> persian;
    // Goes into the cell unless the written register has an entry for the same polarity and row in
    // WrittenSaid. Like persian, it needs a text wherever latin has one.
    std::array<const char16_t *, 6> ipa; // as said, with the stress mark before its syllable
};

// Rows in the table's order: the fourteen tenses as the main window's caption rows hold
// them, then the imperative (2nd persons only; the other four are nullptr).
// clang-format off
inline const std::array<Row, 15> Affirmative{{
    // Simple Past
    {{u"kardam", u"kardi", u"kard", u"kardim", u"kardid", u"kardand"},
     {u"کردم", u"کردی", u"کرد", u"کردیم", u"کردید", u"کردند"},
     {u"ˈkæɾdæm", u"ˈkæɾdi", u"ˈkæɾd", u"ˈkæɾdim", u"ˈkæɾdid", u"ˈkæɾdænd"}},
    // Past Imperfect
    {{u"mikardam", u"mikardi", u"mikard", u"mikardim", u"mikardid", u"mikardand"},
     {u"می\u200cکردم", u"می\u200cکردی", u"می\u200cکرد", u"می\u200cکردیم", u"می\u200cکردید", u"می\u200cکردند"},
     {u"ˈmikæɾdæm", u"ˈmikæɾdi", u"ˈmikæɾd", u"ˈmikæɾdim", u"ˈmikæɾdid", u"ˈmikæɾdænd"}},
    // Reported Past
    {{u"kardeam", u"kardei", u"karde ast", u"kardeim", u"kardeid", u"kardeand"},
     {u"کرده\u200cام", u"کرده\u200cای", u"کرده است", u"کرده\u200cایم", u"کرده\u200cاید", u"کرده\u200cاند"},
     {u"kæɾˈdeæm", u"kæɾˈdei", u"kæɾˈde æst", u"kæɾˈdeim", u"kæɾˈdeid", u"kæɾˈdeænd"}},
    // Reported Past Imperfect
    {{u"mikardeam", u"mikardei", u"mikarde ast", u"mikardeim", u"mikardeid", u"mikardeand"},
     {u"می\u200cکرده\u200cام", u"می\u200cکرده\u200cای", u"می\u200cکرده است", u"می\u200cکرده\u200cایم", u"می\u200cکرده\u200cاید", u"می\u200cکرده\u200cاند"},
     {u"ˈmikæɾdeæm", u"ˈmikæɾdei", u"ˈmikæɾde æst", u"ˈmikæɾdeim", u"ˈmikæɾdeid", u"ˈmikæɾdeænd"}},
    // Pluperfect
    {{u"karde budam", u"karde budi", u"karde bud", u"karde budim", u"karde budid", u"karde budand"},
     {u"کرده بودم", u"کرده بودی", u"کرده بود", u"کرده بودیم", u"کرده بودید", u"کرده بودند"},
     {u"kæɾˈde budæm", u"kæɾˈde budi", u"kæɾˈde bud", u"kæɾˈde budim", u"kæɾˈde budid", u"kæɾˈde budænd"}},
    // Reported Pluperfect
    {{u"karde budeam", u"karde budei", u"karde bude ast", u"karde budeim", u"karde budeid", u"karde budeand"},
     {u"کرده بوده\u200cام", u"کرده بوده\u200cای", u"کرده بوده است", u"کرده بوده\u200cایم", u"کرده بوده\u200cاید", u"کرده بوده\u200cاند"},
     {u"kæɾˈde budeæm", u"kæɾˈde budei", u"kæɾˈde bude æst", u"kæɾˈde budeim", u"kæɾˈde budeid", u"kæɾˈde budeænd"}},
    // Past Subjunctive
    {{u"karde bâšam", u"karde bâši", u"karde bâšad", u"karde bâšim", u"karde bâšid", u"karde bâšand"},
     {u"کرده باشم", u"کرده باشی", u"کرده باشد", u"کرده باشیم", u"کرده باشید", u"کرده باشند"},
     {u"kæɾˈde bɒʃæm", u"kæɾˈde bɒʃi", u"kæɾˈde bɒʃæd", u"kæɾˈde bɒʃim", u"kæɾˈde bɒʃid", u"kæɾˈde bɒʃænd"}},
    // Past Progressive
    {{u"dâštam mikardam", u"dâšti mikardi", u"dâšt mikard", u"dâštim mikardim", u"dâštid mikardid", u"dâštand mikardand"},
     {u"داشتم می\u200cکردم", u"داشتی می\u200cکردی", u"داشت می\u200cکرد", u"داشتیم می\u200cکردیم", u"داشتید می\u200cکردید", u"داشتند می\u200cکردند"},
     {u"ˈdɒʃtæm ˈmikæɾdæm", u"ˈdɒʃti ˈmikæɾdi", u"ˈdɒʃt ˈmikæɾd", u"ˈdɒʃtim ˈmikæɾdim", u"ˈdɒʃtid ˈmikæɾdid", u"ˈdɒʃtænd ˈmikæɾdænd"}},
    // Present-Future
    {{u"mikonam", u"mikoni", u"mikonad", u"mikonim", u"mikonid", u"mikonand"},
     {u"می\u200cکنم", u"می\u200cکنی", u"می\u200cکند", u"می\u200cکنیم", u"می\u200cکنید", u"می\u200cکنند"},
     {u"ˈmikonæm", u"ˈmikoni", u"ˈmikonæd", u"ˈmikonim", u"ˈmikonid", u"ˈmikonænd"}},
    // Present Progressive
    {{u"dâram mikonam", u"dâri mikoni", u"dârad mikonad", u"dârim mikonim", u"dârid mikonid", u"dârand mikonand"},
     {u"دارم می\u200cکنم", u"داری می\u200cکنی", u"دارد می\u200cکند", u"داریم می\u200cکنیم", u"دارید می\u200cکنید", u"دارند می\u200cکنند"},
     {u"ˈdɒɾæm ˈmikonæm", u"ˈdɒɾi ˈmikoni", u"ˈdɒɾæd ˈmikonæd", u"ˈdɒɾim ˈmikonim", u"ˈdɒɾid ˈmikonid", u"ˈdɒɾænd ˈmikonænd"}},
    // Present Subjunctive
    {{u"bekonam", u"bekoni", u"bekonad", u"bekonim", u"bekonid", u"bekonand"},
     {u"بکنم", u"بکنی", u"بکند", u"بکنیم", u"بکنید", u"بکنند"},
     {u"ˈbekonæm", u"ˈbekoni", u"ˈbekonæd", u"ˈbekonim", u"ˈbekonid", u"ˈbekonænd"}},
    // Simple Present
    {{u"konam", u"koni", u"konad", u"konim", u"konid", u"konand"},
     {u"کنم", u"کنی", u"کند", u"کنیم", u"کنید", u"کنند"},
     {u"ˈkonæm", u"ˈkoni", u"ˈkonæd", u"ˈkonim", u"ˈkonid", u"ˈkonænd"}},
    // Simple Future
    {{u"xâham kard", u"xâhi kard", u"xâhad kard", u"xâhim kard", u"xâhid kard", u"xâhand kard"},
     {u"خواهم کرد", u"خواهی کرد", u"خواهد کرد", u"خواهیم کرد", u"خواهید کرد", u"خواهند کرد"},
     {u"xɒˈhæm kæɾd", u"xɒˈhi kæɾd", u"xɒˈhæd kæɾd", u"xɒˈhim kæɾd", u"xɒˈhid kæɾd", u"xɒˈhænd kæɾd"}},
    // Future Subjunctive
    {{u"mixâham bekonam", u"mixâhi bekoni", u"mixâhad bekonad", u"mixâhim bekonim", u"mixâhid bekonid", u"mixâhand bekonand"},
     {u"می\u200cخواهم بکنم", u"می\u200cخواهی بکنی", u"می\u200cخواهد بکند", u"می\u200cخواهیم بکنیم", u"می\u200cخواهید بکنید", u"می\u200cخواهند بکنند"},
     {u"ˈmixɒhæm ˈbekonæm", u"ˈmixɒhi ˈbekoni", u"ˈmixɒhæd ˈbekonæd", u"ˈmixɒhim ˈbekonim", u"ˈmixɒhid ˈbekonid", u"ˈmixɒhænd ˈbekonænd"}},
    // Imperative
    {{nullptr, u"bekon", nullptr, nullptr, u"bekonid", nullptr},
     {nullptr, u"بکن", nullptr, nullptr, u"بکنید", nullptr},
     {nullptr, u"ˈbekon", nullptr, nullptr, u"ˈbekonid", nullptr}},
}};

// Persian has no negative progressive: the negative imperfect stands for it.
inline const std::array<Row, 15> Negative{{
    // Simple Past
    {{u"nakardam", u"nakardi", u"nakard", u"nakardim", u"nakardid", u"nakardand"},
     {u"نکردم", u"نکردی", u"نکرد", u"نکردیم", u"نکردید", u"نکردند"},
     {u"ˈnækæɾdæm", u"ˈnækæɾdi", u"ˈnækæɾd", u"ˈnækæɾdim", u"ˈnækæɾdid", u"ˈnækæɾdænd"}},
    // Past Imperfect
    {{u"nemikardam", u"nemikardi", u"nemikard", u"nemikardim", u"nemikardid", u"nemikardand"},
     {u"نمی\u200cکردم", u"نمی\u200cکردی", u"نمی\u200cکرد", u"نمی\u200cکردیم", u"نمی\u200cکردید", u"نمی\u200cکردند"},
     {u"ˈnemikæɾdæm", u"ˈnemikæɾdi", u"ˈnemikæɾd", u"ˈnemikæɾdim", u"ˈnemikæɾdid", u"ˈnemikæɾdænd"}},
    // Reported Past
    {{u"nakardeam", u"nakardei", u"nakarde ast", u"nakardeim", u"nakardeid", u"nakardeand"},
     {u"نکرده\u200cام", u"نکرده\u200cای", u"نکرده است", u"نکرده\u200cایم", u"نکرده\u200cاید", u"نکرده\u200cاند"},
     {u"ˈnækæɾdeæm", u"ˈnækæɾdei", u"ˈnækæɾde æst", u"ˈnækæɾdeim", u"ˈnækæɾdeid", u"ˈnækæɾdeænd"}},
    // Reported Past Imperfect
    {{u"nemikardeam", u"nemikardei", u"nemikarde ast", u"nemikardeim", u"nemikardeid", u"nemikardeand"},
     {u"نمی\u200cکرده\u200cام", u"نمی\u200cکرده\u200cای", u"نمی\u200cکرده است", u"نمی\u200cکرده\u200cایم", u"نمی\u200cکرده\u200cاید", u"نمی\u200cکرده\u200cاند"},
     {u"ˈnemikæɾdeæm", u"ˈnemikæɾdei", u"ˈnemikæɾde æst", u"ˈnemikæɾdeim", u"ˈnemikæɾdeid", u"ˈnemikæɾdeænd"}},
    // Pluperfect
    {{u"nakarde budam", u"nakarde budi", u"nakarde bud", u"nakarde budim", u"nakarde budid", u"nakarde budand"},
     {u"نکرده بودم", u"نکرده بودی", u"نکرده بود", u"نکرده بودیم", u"نکرده بودید", u"نکرده بودند"},
     {u"ˈnækæɾde budæm", u"ˈnækæɾde budi", u"ˈnækæɾde bud", u"ˈnækæɾde budim", u"ˈnækæɾde budid", u"ˈnækæɾde budænd"}},
    // Reported Pluperfect
    {{u"nakarde budeam", u"nakarde budei", u"nakarde bude ast", u"nakarde budeim", u"nakarde budeid", u"nakarde budeand"},
     {u"نکرده بوده\u200cام", u"نکرده بوده\u200cای", u"نکرده بوده است", u"نکرده بوده\u200cایم", u"نکرده بوده\u200cاید", u"نکرده بوده\u200cاند"},
     {u"ˈnækæɾde budeæm", u"ˈnækæɾde budei", u"ˈnækæɾde bude æst", u"ˈnækæɾde budeim", u"ˈnækæɾde budeid", u"ˈnækæɾde budeænd"}},
    // Past Subjunctive
    {{u"nakarde bâšam", u"nakarde bâši", u"nakarde bâšad", u"nakarde bâšim", u"nakarde bâšid", u"nakarde bâšand"},
     {u"نکرده باشم", u"نکرده باشی", u"نکرده باشد", u"نکرده باشیم", u"نکرده باشید", u"نکرده باشند"},
     {u"ˈnækæɾde bɒʃæm", u"ˈnækæɾde bɒʃi", u"ˈnækæɾde bɒʃæd", u"ˈnækæɾde bɒʃim", u"ˈnækæɾde bɒʃid", u"ˈnækæɾde bɒʃænd"}},
    // Past Progressive
    {{u"nemikardam", u"nemikardi", u"nemikard", u"nemikardim", u"nemikardid", u"nemikardand"},
     {u"نمی\u200cکردم", u"نمی\u200cکردی", u"نمی\u200cکرد", u"نمی\u200cکردیم", u"نمی\u200cکردید", u"نمی\u200cکردند"},
     {u"ˈnemikæɾdæm", u"ˈnemikæɾdi", u"ˈnemikæɾd", u"ˈnemikæɾdim", u"ˈnemikæɾdid", u"ˈnemikæɾdænd"}},
    // Present-Future
    {{u"nemikonam", u"nemikoni", u"nemikonad", u"nemikonim", u"nemikonid", u"nemikonand"},
     {u"نمی\u200cکنم", u"نمی\u200cکنی", u"نمی\u200cکند", u"نمی\u200cکنیم", u"نمی\u200cکنید", u"نمی\u200cکنند"},
     {u"ˈnemikonæm", u"ˈnemikoni", u"ˈnemikonæd", u"ˈnemikonim", u"ˈnemikonid", u"ˈnemikonænd"}},
    // Present Progressive
    {{u"nemikonam", u"nemikoni", u"nemikonad", u"nemikonim", u"nemikonid", u"nemikonand"},
     {u"نمی\u200cکنم", u"نمی\u200cکنی", u"نمی\u200cکند", u"نمی\u200cکنیم", u"نمی\u200cکنید", u"نمی\u200cکنند"},
     {u"ˈnemikonæm", u"ˈnemikoni", u"ˈnemikonæd", u"ˈnemikonim", u"ˈnemikonid", u"ˈnemikonænd"}},
    // Present Subjunctive
    {{u"nakonam", u"nakoni", u"nakonad", u"nakonim", u"nakonid", u"nakonand"},
     {u"نکنم", u"نکنی", u"نکند", u"نکنیم", u"نکنید", u"نکنند"},
     {u"ˈnækonæm", u"ˈnækoni", u"ˈnækonæd", u"ˈnækonim", u"ˈnækonid", u"ˈnækonænd"}},
    // Simple Present
    {{u"nakonam", u"nakoni", u"nakonad", u"nakonim", u"nakonid", u"nakonand"},
     {u"نکنم", u"نکنی", u"نکند", u"نکنیم", u"نکنید", u"نکنند"},
     {u"ˈnækonæm", u"ˈnækoni", u"ˈnækonæd", u"ˈnækonim", u"ˈnækonid", u"ˈnækonænd"}},
    // Simple Future
    {{u"naxâham kard", u"naxâhi kard", u"naxâhad kard", u"naxâhim kard", u"naxâhid kard", u"naxâhand kard"},
     {u"نخواهم کرد", u"نخواهی کرد", u"نخواهد کرد", u"نخواهیم کرد", u"نخواهید کرد", u"نخواهند کرد"},
     {u"ˈnæxɒhæm kæɾd", u"ˈnæxɒhi kæɾd", u"ˈnæxɒhæd kæɾd", u"ˈnæxɒhim kæɾd", u"ˈnæxɒhid kæɾd", u"ˈnæxɒhænd kæɾd"}},
    // Future Subjunctive
    {{u"nemixâham bekonam", u"nemixâhi bekoni", u"nemixâhad bekonad", u"nemixâhim bekonim", u"nemixâhid bekonid", u"nemixâhand bekonand"},
     {u"نمی\u200cخواهم بکنم", u"نمی\u200cخواهی بکنی", u"نمی\u200cخواهد بکند", u"نمی\u200cخواهیم بکنیم", u"نمی\u200cخواهید بکنید", u"نمی\u200cخواهند بکنند"},
     {u"ˈnemixɒhæm ˈbekonæm", u"ˈnemixɒhi ˈbekoni", u"ˈnemixɒhæd ˈbekonæd", u"ˈnemixɒhim ˈbekonim", u"ˈnemixɒhid ˈbekonid", u"ˈnemixɒhænd ˈbekonænd"}},
    // Imperative
    {{nullptr, u"nakon", nullptr, nullptr, u"nakonid", nullptr},
     {nullptr, u"نکن", nullptr, nullptr, u"نکنید", nullptr},
     {nullptr, u"ˈnækon", nullptr, nullptr, u"ˈnækonid", nullptr}},
}};
// clang-format on

// How the written register says the forms where the main window's IPA says them otherwise:
// no vowel meets another without a glottal stop (kæɾˈdeʔæm), and be- before the o of kon
// is bo- (ˈbokon); by polarity (0 affirmative, 1 negative) and row.
struct WrittenIpa
{
    // Compared with int(polarity != Polarity::Affirmative) in forms(), which is 0 or 1, so an
    // entry with another number would be passed over without notice.
    int polarity;
    // The index into Affirmative or Negative, counted from 0: 2, 3 and 5 are the reported tenses,
    // 10 the Present Subjunctive, 13 the Future Subjunctive and 14 the imperative. The negative
    // has no entries for 10 and 14, because nakonam and nakon start with na- and have no be- to
    // change. Its row 13 has one, as bekonam stays affirmative after nemixâham.
    int row;
    // Replaces the whole row, not single persons, so a form that is said the same in both
    // registers has to be repeated here: "karde ast" in row 2 has the same text as in Affirmative.
    // nullptr may stand just where the row's latin has it too, as in the imperative, because
    // forms() passes the other entries on without a test.
    std::array<const char16_t *, 6> ipa;
};
// clang-format off
inline const WrittenIpa WrittenSaid[] = {
    {0, 2, {u"kæɾˈdeʔæm", u"kæɾˈdeʔi", u"kæɾˈde æst", u"kæɾˈdeʔim", u"kæɾˈdeʔid", u"kæɾˈdeʔænd"}},
    {0, 3, {u"ˈmikæɾdeʔæm", u"ˈmikæɾdeʔi", u"ˈmikæɾde æst", u"ˈmikæɾdeʔim", u"ˈmikæɾdeʔid", u"ˈmikæɾdeʔænd"}},
    {0, 5, {u"kæɾˈde budeʔæm", u"kæɾˈde budeʔi", u"kæɾˈde bude æst", u"kæɾˈde budeʔim", u"kæɾˈde budeʔid", u"kæɾˈde budeʔænd"}},
    {0, 10, {u"ˈbokonæm", u"ˈbokoni", u"ˈbokonæd", u"ˈbokonim", u"ˈbokonid", u"ˈbokonænd"}},
    {0, 13, {u"ˈmixɒhæm ˈbokonæm", u"ˈmixɒhi ˈbokoni", u"ˈmixɒhæd ˈbokonæd", u"ˈmixɒhim ˈbokonim", u"ˈmixɒhid ˈbokonid", u"ˈmixɒhænd ˈbokonænd"}},
    {0, 14, {nullptr, u"ˈbokon", nullptr, nullptr, u"ˈbokonid", nullptr}},
    {1, 2, {u"ˈnækæɾdeʔæm", u"ˈnækæɾdeʔi", u"ˈnækæɾde æst", u"ˈnækæɾdeʔim", u"ˈnækæɾdeʔid", u"ˈnækæɾdeʔænd"}},
    {1, 3, {u"ˈnemikæɾdeʔæm", u"ˈnemikæɾdeʔi", u"ˈnemikæɾde æst", u"ˈnemikæɾdeʔim", u"ˈnemikæɾdeʔid", u"ˈnemikæɾdeʔænd"}},
    {1, 5, {u"ˈnækæɾde budeʔæm", u"ˈnækæɾde budeʔi", u"ˈnækæɾde bude æst", u"ˈnækæɾde budeʔim", u"ˈnækæɾde budeʔid", u"ˈnækæɾde budeʔænd"}},
    {1, 13, {u"ˈnemixɒhæm ˈbokonæm", u"ˈnemixɒhi ˈbokoni", u"ˈnemixɒhæd ˈbokonæd", u"ˈnemixɒhim ˈbokonim", u"ˈnemixɒhid ˈbokonid", u"ˈnemixɒhænd ˈbokonænd"}},
};
// clang-format on

// The table above as the value the Forms window and the exports take, as the tables of a
// register (kardan's forms are the same in the main window's and the written one; the
// written one says some of them as WrittenSaid has it).
inline FormTable forms(mrk::Register formRegister = mrk::Register::Window)
{
    // The verb as the exports show it, for example in the title and heading of the page. Inside
    // the function this variable hides the function's own name.
    FormTable forms(QStringLiteral("kardan"));
    for (const Polarity polarity : Polarities) {
        // Affirmative and Negative without a qualifier are the arrays above; the enum values need
        // Polarity:: in front. Both arrays have the same const type, so the conditional yields the
        // array itself and the reference makes no copy.
        const auto &rows = polarity == Polarity::Affirmative ? Affirmative : Negative;
        // The arrays have 15 rows and operator[] does not check its index, so RowCount must not
        // grow beyond that without a new row in both of them.
        for (int row = 0; row < FormKey::RowCount; ++row) {
            // The bound has to match the size of the arrays in Row and WrittenIpa.
            for (int person = 0; person < 6; ++person) {
                const Row &r = rows[std::size_t(row)];
                // Skips the four persons without an imperative in each polarity, so their cells
                // are not set at all. Of 2 * 15 * 6 = 180 places 172 are filled, the 2 * 86 that
                // the page test counts. The test also has to come before the texts are read, since
                // the other arrays hold nullptr at the same places.
                if (r.latin[std::size_t(person)] == nullptr)
                    continue;
                // Starts from the main window's pronunciation, which stays if the search below
                // finds no entry.
                const char16_t *ipa = r.ipa[std::size_t(person)];
                // Goes through the whole list without stopping at a match. No pair of polarity and
                // row occurs twice in it, so the order of the entries does not matter; with a
                // second entry for a pair the later one would win.
                for (const WrittenIpa &said : WrittenSaid) {
                    // All three conditions have to hold. For the written register, affirmative,
                    // row 10, person 1, "ˈbekoni" gives way to "ˈbokoni"; for the main window's
                    // register the first condition fails and "ˈbekoni" stays. Latin and Persian
                    // are not touched in either case.
                    if (formRegister == mrk::Register::Written
                        && said.polarity == int(polarity != Polarity::Affirmative)
                        && said.row == row)
                        ipa = said.ipa[std::size_t(person)];
                }
                // The register goes into the key even though most texts are the same in both, so a
                // table made for one register has its cells under that register. The cell is
                // filled by position, and the empty QString holds the place between the status and
                // the pronunciation. fromUtf16 without a length reads up to the closing zero and
                // makes a copy, so the cell does not depend on the arrays.
                forms.setCell(FormKey(row, person, {polarity, mrk::Voice::Active, formRegister}),
                              FormCell{QString::fromUtf16(r.latin[std::size_t(person)]),
                                       QString::fromUtf16(r.persian[std::size_t(person)]),
                                       mrk::FormStatus::Formed, QString(),
                                       QString::fromUtf16(ipa)});
            }
        }
    }
    // Each call builds a new table and hands it over by value, so a test can replace cells or set
    // a guess or gloss in its own without changing what the next test gets.
    return forms;
}

} // namespace kardan
