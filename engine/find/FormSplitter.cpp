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
    // The stem, then each of the ways below applied to it and to what the ways before
    // gave, so that any number of them may have been at work (nayâmadeam: â-mad-e).
    QStringList forms{stem.toString()};
    const auto apply = [&](auto change) {
        for (qsizetype i = 0, count = forms.size(); i < count; ++i) {
            QString changed = change(QStringView(forms[i]));
            if (!changed.isEmpty() && !forms.contains(changed))
                forms.append(changed);
        }
    };
    const QChar glide = persian ? QChar(0x06CC) : QChar(u'y');
    const QChar participle = persian ? QChar(0x0647) : QChar(u'e');
    // The participle's e: rafte, رفته.
    apply([&](QStringView s) {
        return s.size() > 1 && s.back() == participle ? s.chopped(1).toString() : QString();
    });
    // The glide after a prefix (nayâmad, نیامد) and before an ending (miâyam).
    apply([&](QStringView s) {
        return s.size() > 1 && s.front() == glide ? s.sliced(1).toString() : QString();
    });
    apply([&](QStringView s) {
        return s.size() > 1 && s.back() == glide ? s.chopped(1).toString() : QString();
    });
    if (persian) {
        // آ is written ا after a prefix (نیامد, بیا), and speech's او just و (نیومد).
        apply([](QStringView s) -> QString {
            if (s.front() == QChar(0x0627))
                return QString(QChar(0x0622)) + s.sliced(1);
            if (s.front() == QChar(0x0648))
                return QString(QChar(0x0627)) + s;
            return QString();
        });
    }
    for (QString &form : forms) {
        if (!stems.contains(form))
            stems.append(std::move(form));
    }
}

} // namespace

QStringList FormSplitter::stemsOf(QStringView word, bool persian, const QStringList &preverbs)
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
    const auto prefixes = [&](QStringView rest) {
        endings(rest);
        if (persian) {
            for (const QStringView prefix : PersianPrefixes) {
                if (rest.size() > prefix.size() && rest.startsWith(prefix))
                    endings(rest.sliced(prefix.size()));
            }
        } else {
            for (const QStringView prefix : LatinPrefixes) {
                if (rest.size() > prefix.size() && rest.startsWith(prefix))
                    endings(rest.sliced(prefix.size()));
            }
        }
    };
    prefixes(word);
    // A preverb joined before them all (برنمی‌گردم).
    for (const QString &preverb : preverbs) {
        if (word.size() > preverb.size() && word.startsWith(preverb))
            prefixes(word.sliced(preverb.size()));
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
