#pragma once

namespace mrk {

// The product's fixed texts, built in rather than read at run time.
struct ProductTexts
{
    // The application's title: message boxes without a title of their own carry it.
    static constexpr const char16_t *ApplicationTitle = u"Morvelka";
    static constexpr const char16_t *WindowCaption = u"Morvelka (MRK)";

    // The footer: credit text, then the author's name, which links to the contact address.
    static constexpr const char16_t *CreditText = u"Conjugator by";
    static constexpr const char16_t *AuthorName = u"the Morvelka team";
    // The one contact address of the project, set in the top CMakeLists.txt.
    // The line the input check's message adds for a form or a text in Persian script.
    static constexpr const char16_t *FindHint = u"Use More Forms \u2192 Find to look up a form";
    static constexpr const char16_t *ContactAddress = u"" MORVELKA_CONTACT;
    static constexpr const char16_t *ContactTooltip =
        u" Feel free to send me your comments, suggestions and corrections ";
};

} // namespace mrk
