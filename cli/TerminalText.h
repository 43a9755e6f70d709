#pragma once

#include <QString>
#include <QStringView>

namespace mrk {

// Text from the inputs and the data files as it may reach a terminal: every control
// character, C0 (U+0000 to U+001F, the tab and ESC among them), DEL (U+007F) and C1
// (U+0080 to U+009F), is shown as its code in six characters, \u followed by four
// lower-case hex digits (\u001b for ESC), so that none of them moves the cursor, rings
// the bell or starts a terminal's command. Every other character stays as it is.
class TerminalText
{
public:
    static bool isControl(char16_t unit)
    {
        // Without branches, so that a scan of a text can run over many units at once.
        return (unit < 0x20) | (char16_t(unit - 0x7f) <= 0x9f - 0x7f);
    }

    // How many characters the text has that are shown escaped.
    static qsizetype controlCount(QStringView text);

    // Appends the text to out with its control characters escaped.
    static void appendEscaped(QString &out, QStringView text);

    // The most characters of an input quoted in a message.
    static constexpr qsizetype MaxQuoted = 80;

    // The text as a message quotes it: its first MaxQuoted characters (a surrogate pair
    // counting as one), escaped, followed by "…" when the text went on.
    static QString quoted(QStringView text);
};

} // namespace mrk
