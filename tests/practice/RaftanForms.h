#pragma once

// Some of the written forms of "raftan" (to go), active, written out from Persian grammar:
// past stem raft (رفت), present stem rav (رو). The Simple Past is the past stem with the
// past endings; the Present-Future takes mi- (می‌, joined by a zero-width non-joiner), the
// Present Subjunctive be- (ب, joined); the negative is na- (ن) before them, ne- before mi-
// (نمی‌). The Simple Future is xâh (خواه) with the present endings and the past stem; the
// imperative is boro (برو), beravid (بروید), in the negative naro (نرو), naravid (نروید).

#include "FormTable.h"

#include <QString>

#include <array>

namespace raftan {

using namespace Qt::Literals::StringLiterals;

using mrk::FormCell;
using mrk::FormKey;
using mrk::FormTable;
using mrk::Polarity;
using mrk::Register;
using mrk::TableKey;
using mrk::TenseId;
using mrk::Voice;

inline const std::array<QStringView, 6> PastEndings{u"am", u"i", u"", u"im", u"id", u"and"};
inline const std::array<QStringView, 6> PresentEndings{u"am", u"i", u"ad", u"im", u"id", u"and"};
inline const std::array<QStringView, 6> PersianPastEndings{u"م", u"ی", u"", u"یم", u"ید", u"ند"};
inline const std::array<QStringView, 6> PersianPresentEndings{u"م",  u"ی",  u"د",
                                                              u"یم", u"ید", u"ند"};

inline TableKey written(Polarity polarity)
{
    return {polarity, Voice::Active, Register::Written};
}

inline FormTable forms()
{
    FormTable table(QStringLiteral("raftan"));
    for (const Polarity polarity : {Polarity::Affirmative, Polarity::Negative}) {
        const bool no = polarity == Polarity::Negative;
        const TableKey key = written(polarity);
        for (int person = 0; person < 6; ++person) {
            const std::size_t p = std::size_t(person);
            table.setCell(FormKey(TenseId::SimplePast, person, key),
                          FormCell{(no ? u"na"_s : QString()) + u"raft" + PastEndings[p],
                                   (no ? u"ن"_s : QString()) + u"رفت" + PersianPastEndings[p]});
            table.setCell(
                FormKey(TenseId::PresentFuture, person, key),
                FormCell{(no ? u"nemi"_s : u"mi"_s) + u"rav" + PresentEndings[p],
                         (no ? u"نمی\u200c"_s : u"می\u200c"_s) + u"رو" + PersianPresentEndings[p]});
            table.setCell(FormKey(TenseId::PresentSubjunctive, person, key),
                          FormCell{(no ? u"na"_s : u"be"_s) + u"rav" + PresentEndings[p],
                                   (no ? u"ن"_s : u"ب"_s) + u"رو" + PersianPresentEndings[p]});
            table.setCell(
                FormKey(TenseId::SimpleFuture, person, key),
                FormCell{(no ? u"naxâh"_s : u"xâh"_s) + PresentEndings[p] + u" raft",
                         (no ? u"نخواه"_s : u"خواه"_s) + PersianPresentEndings[p] + u" رفت"});
        }
        table.setCell(FormKey(FormKey::ImperativeRow, FormKey::SecondSingular, key),
                      FormCell{no ? u"naro"_s : u"boro"_s, no ? u"نرو"_s : u"برو"_s});
        table.setCell(FormKey(FormKey::ImperativeRow, FormKey::SecondPlural, key),
                      FormCell{no ? u"naravid"_s : u"beravid"_s, no ? u"نروید"_s : u"بروید"_s});
    }
    // How two of them are said: the stress on the negative prefix, ɾ for r, æ for a.
    FormCell naravid = table.cell(
        FormKey(TenseId::PresentSubjunctive, 4, written(Polarity::Negative)));
    naravid.ipa = u"ˈnæɾævid"_s;
    table.setCell(FormKey(TenseId::PresentSubjunctive, 4, written(Polarity::Negative)), naravid);
    return table;
}

} // namespace raftan
