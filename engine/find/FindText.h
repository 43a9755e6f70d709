#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace mrk {

// The text of a form as Find compares it, whatever a learner typed or pasted, in either
// script. Both the forms of the index and the text searched for are taken to this one
// spelling, so that what differs only in the ways below finds the same forms:
//
// - Latin: capitals are small letters; the keys 1, 2 and 3 (also typed on a Persian
//   keyboard as ۱ ۲ ۳ or ١ ٢ ٣) are â, š and ž; the ASCII spellings sh, kh, zh and aa
//   are š, x, ž and â; a run of spaces is one space.
// - Persian: the zero width non-joiner, a space or nothing between می or نمی and the
//   stem are one spelling; Arabic ي ى ك ة are Persian ی ی ک ه; a hamza on alef or
//   yeh is the seat alone (أ إ ئ are ا ا ی: تأمین is تامین), ۀ is ه; short-vowel marks,
//   tatweel and digits are dropped; the marks U+200E, U+200F and U+061C are dropped.
// - Both: a space between a participle and the ending of the perfect after it, as people
//   type them (رفته ام, گفته اند, rafte am), is no space: رفته‌ام, rafteam.
//
// A text no form can be is none: longer than MaxLength, not a valid text (a lone
// surrogate, U+FFFD from bytes that were not UTF-8), or holding a control character or a
// direction embedding, override or isolate (U+202A to U+202E, U+2066 to U+2069).
class FindText
{
public:
    static constexpr qsizetype MaxLength = 200;

    // The text as compared, trimmed; nothing when no form can be it.
    static std::optional<QString> normalised(QStringView text);

    // Whether the text holds a letter of the Arabic script.
    static bool isPersian(QStringView text);

    // The number of letters to insert, delete or replace to make one text the other, or
    // more than most when it is greater than most. Letters are UTF-16 units, so that the
    // normalised Latin counts š, x, ž and â as one letter each.
    static int distance(QStringView a, QStringView b, int most);
};

} // namespace mrk
