#include "FormSplitter.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr std::array<QStringView, 8> LatinPrefixes{u"nemi", u"mi", u"na", u"ne",
                                                   u"be",   u"bi", u"bo", u"ma"};
constexpr std::array<QStringView, 19> LatinEndings{
    u"am", u"i", u"ad", u"im", u"id", u"and", u"e",  u"in",  u"an",  u"m",
    u"d",  u"n", u"y",  u"ym", u"yn", u"ast", u"st", u"ash", u"ešân"};
// ب is also the spoken bo-; نی and بی are a prefix and the glide before a vowel.
constexpr std::array<QStringView, 4> PersianPrefixes{u"\u0646\u0645\u06cc", u"\u0645\u06cc",
                                                     u"\u0646", u"\u0628"};
constexpr std::array<QStringView, 15> PersianEndings{
    u"\u0645",             // م
    u"\u06cc",             // ی
    u"\u062f",             // د
    u"\u06cc\u0645",       // یم
    u"\u06cc\u062f",       // ید
    u"\u0646\u062f",       // ند
    u"\u0647",             // ه
    u"\u06cc\u0646",       // ین
    u"\u0646",             // ن
    u"\u0627\u0645",       // ام
    u"\u0627\u06cc",       // ای
    u"\u0627\u06cc\u0645", // ایم
    u"\u0627\u06cc\u062f", // اید
    u"\u0627\u0646\u062f", // اند
    u"\u0627\u0633\u062a", // است
};

void addStem(QStringView stem, bool persian, QStringList &stems)
{
    if (stem.isEmpty())
        return;
    const auto add = [&](QStringView s) {
        if (!s.isEmpty() && !stems.contains(s))
            stems.append(s.toString());
    };
    add(stem);
    const QChar glide = persian ? QChar(0x06CC) : QChar(u'y');
    QStringView bare = stem;
    if (bare.size() > 1 && bare.front() == glide)
        bare = bare.sliced(1);
    if (bare.size() > 1 && bare.back() == glide)
        bare.chop(1);
    add(bare);
    // The participle's e: rafte, رفته.
    const QChar participle = persian ? QChar(0x0647) : QChar(u'e');
    if (stem.size() > 1 && stem.back() == participle)
        add(stem.chopped(1));
    if (persian) {
        // آ is written ا after a prefix (نیامد, بیا).
        for (const QStringView s : {stem, bare}) {
            if (s.front() == QChar(0x0627))
                add(QString(QString(QChar(0x0622)) + s.sliced(1)));
        }
    }
}

} // namespace

QStringList FormSplitter::stemsOf(QStringView word, bool persian)
{
    QStringList stems;
    if (word.isEmpty())
        return stems;
    const auto endings = [&](QStringView rest) {
        addStem(rest, persian, stems);
        const auto tryEnding = [&](QStringView ending) {
            if (rest.size() > ending.size() && rest.endsWith(ending))
                addStem(rest.chopped(ending.size()), persian, stems);
        };
        if (persian) {
            for (const QStringView ending : PersianEndings)
                tryEnding(ending);
        } else {
            for (const QStringView ending : LatinEndings)
                tryEnding(ending);
        }
    };
    endings(word);
    if (persian) {
        for (const QStringView prefix : PersianPrefixes) {
            if (word.size() > prefix.size() && word.startsWith(prefix))
                endings(word.sliced(prefix.size()));
        }
    } else {
        for (const QStringView prefix : LatinPrefixes) {
            if (word.size() > prefix.size() && word.startsWith(prefix))
                endings(word.sliced(prefix.size()));
        }
    }
    return stems;
}

QStringList FormSplitter::partsOf(QStringView word)
{
    QStringList parts;
    for (qsizetype start = 0; start < word.size(); ++start) {
        for (qsizetype length = 2; start + length <= word.size(); ++length) {
            const QStringView part = word.sliced(start, length);
            if (!parts.contains(part))
                parts.append(part.toString());
        }
    }
    return parts;
}

} // namespace mrk
