/*
 * Checks and cleans the text of data lines and their fields, without keeping any state. The checks
 * only answer yes or no, while persianField and latinField return a new normalized string, so that
 * keys typed in different ways compare equal.
 */
#include "DataLine.h"

namespace mrk {

namespace {

bool isPresentationForm(char16_t c)
{
    // Ends at U+FEFC, so U+FEFF, the byte order mark, is not taken for a letter form.
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

} // namespace

bool DataLine::isBlank(QByteArrayView line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

bool DataLine::isUsableField(QStringView field)
{
    return !field.isEmpty() && !field.front().isSpace() && !field.back().isSpace();
}

bool DataLine::holdsFormatCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Joins a surrogate pair first, since format characters above U+FFFF show their category
        // only as a whole.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (c != 0x200C && QChar::category(c) == QChar::Other_Format)
            return true;
    }
    return false;
}

QString DataLine::persianField(QStringView field)
{
    QString text = field.toString();
    for (const QChar c : std::as_const(text)) {
        // Must come before the letter mapping: U+FEF1 becomes U+064A here and U+06CC below.
        if (isPresentationForm(c.unicode())) {
            text = text.normalized(QString::NormalizationForm_KC);
            break;
        }
    }
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0x064A: // Arabic yeh
        case 0x0649: // Arabic alef maksura
            c = QChar(0x06CC);
            break;
        case 0x0643: // Arabic kaf
            c = QChar(0x06A9);
            break;
        default: break;
        }
    }
    return text.normalized(QString::NormalizationForm_C);
}

QString DataLine::latinField(QStringView field)
{
    return field.toString().normalized(QString::NormalizationForm_C);
}

} // namespace mrk
