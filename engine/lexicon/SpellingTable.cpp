#include "SpellingTable.h"

#include "DataFile.h"

#include <QStringDecoder>
#include <QStringTokenizer>
#include <QVarLengthArray>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// The letters Arabic keyboards give for ی and ک, and the presentation forms some
// editors and PDF copies leave behind, become the Persian letters.
QString persianField(QStringView field)
{
    QString text = field.toString();
    for (const QChar c : std::as_const(text)) {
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

bool isBlank(QByteArrayView line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// A field is usable when it holds something and starts and ends with a letter rather
// than white space: " کن" would put a space inside every form built on it.
bool isUsableField(QStringView field)
{
    return !field.isEmpty() && !field.front().isSpace() && !field.back().isSpace();
}

// An invisible character that changes how the text around it shows: a bidi control such
// as U+202E would turn a cell's text round, a zero width space or joiner would make two
// spellings that look alike differ. The zero width non-joiner belongs to Persian
// writing, between the prefix mi and its verb, and stays.
bool holdsFormatCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (c != 0x200C && QChar::category(c) == QChar::Other_Format)
            return true;
    }
    return false;
}

// Whether any tab-separated field of the line is longer than a field may be.
bool holdsLongField(QByteArrayView line)
{
    if (line.size() <= DataFile::MaxFieldBytes)
        return false;
    qsizetype start = 0;
    while (start <= line.size()) {
        qsizetype end = line.indexOf('\t', start);
        if (end < 0)
            end = line.size();
        if (end - start > DataFile::MaxFieldBytes)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

const VerbSpelling *SpellingTable::verb(const QString &latinInfinitive) const
{
    const auto it = m_verbs.constFind(latinInfinitive);
    return it == m_verbs.cend() ? nullptr : &it.value();
}

const QString *SpellingTable::word(const QString &latinWord) const
{
    const auto it = m_words.constFind(latinWord);
    return it == m_words.cend() ? nullptr : &it.value();
}

SpellingTable readSpellingTable(QByteArrayView bytes)
{
    SpellingTable table;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    qsizetype lineNumber = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (isBlank(line) || line.startsWith('#'))
            continue;

        decoder.resetState();
        const QString text = decoder(line);
        // Views into the line: only what the table keeps becomes a string of its own.
        QVarLengthArray<QStringView, 5> fields;
        for (const QStringView field : QStringTokenizer(text, u'\t'))
            fields.append(field);
        bool usable = !decoder.hasError() && !holdsLongField(line) && !holdsFormatCharacter(text);
        const QStringView kind = fields.front();
        if (usable && kind == u"verb"_s && (fields.size() == 3 || fields.size() == 4)) {
            usable = isUsableField(fields[1]) && isUsableField(fields[2])
                     && (fields.size() == 3 || fields[3].isEmpty() || isUsableField(fields[3]));
            const QString infinitive = usable ? persianField(fields[2]) : QString();
            // The past stem is the infinitive less its ن: without one there is none.
            usable = usable && infinitive.endsWith(u'ن');
            if (usable) {
                const QString key = fields[1].toString().normalized(QString::NormalizationForm_C);
                if (!table.m_verbs.contains(key)) {
                    const QString stem = fields.size() == 4 ? persianField(fields[3]) : QString();
                    table.m_verbs.insert(key, VerbSpelling{infinitive, stem});
                }
            }
        } else if (usable && kind == u"word"_s && fields.size() == 3) {
            usable = isUsableField(fields[1]) && isUsableField(fields[2]);
            if (usable) {
                const QString key = fields[1].toString().normalized(QString::NormalizationForm_C);
                if (!table.m_words.contains(key))
                    table.m_words.insert(key, persianField(fields[2]));
            }
        } else {
            usable = false;
        }
        if (!usable)
            table.m_skippedLines.append(lineNumber);
    }
    return table;
}

} // namespace mrk
