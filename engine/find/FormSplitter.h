#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace mrk {

// A word of a form taken apart the way the grammar puts it together, to the stems it may
// hold: less a negative or durative prefix (nemi-, mi-, na-, ne-, be-, bi-, bo-; نمی، می،
// ن، ب), a personal ending of writing or of speech (-am, -i, -ad, -im, -id, -and, -e, -in,
// -an; م، ی، د، یم، ید، ند، ه، ین، ن and the perfect's ام، ای، ایم، اید، اند), the
// participle's e (ه) and the glide y (ی) that a prefix or an ending takes beside a vowel
// (nayâmad, miâyam, نیامد), and a preverb joined before them all (برنگشتم). Every way of
// taking a word apart is given, for the verbs' stems to tell which hold, a stem perhaps
// more than once: the word is spelt as FindText compares it.
//
//     FormSplitter::forEachStem(u"nemiravam", false, {}, visit); // ..., "ravam", "rav", ...
//     FormSplitter::forEachStem(u"نیامدم", true, {}, visit);     // ..., "امد", "آمد", ...
class FormSplitter
{
public:
    // preverbs: those written joined before the prefixes (بر in برنمی‌گردم), as compared.
    // visit(QStringView stem) is called for each; the text it is given lives only as long
    // as the call.
    template <typename Visit>
    static void forEachStem(QStringView word, bool persian, const QStringList &preverbs,
                            Visit visit);
    static QStringList stemsOf(QStringView word, bool persian,
                               const QStringList &preverbs = QStringList());

    // Every part of the word of at least two letters, for suggestions: a stem misspelt
    // beside its affixes still holds the stem.
    template <typename Visit>
    static void forEachPart(QStringView word, Visit visit)
    {
        for (qsizetype start = 0; start + 2 <= word.size(); ++start) {
            for (qsizetype length = 2; start + length <= word.size(); ++length)
                visit(word.sliced(start, length));
        }
    }

private:
    // startsWith and endsWith, compared here: most affixes differ from the word at once.
    static bool begins(QStringView text, QStringView start)
    {
        if (text.size() <= start.size())
            return false;
        for (qsizetype i = 0; i < start.size(); ++i) {
            if (text[i] != start[i])
                return false;
        }
        return true;
    }
    static bool ends(QStringView text, QStringView end)
    {
        if (text.size() <= end.size())
            return false;
        const qsizetype from = text.size() - end.size();
        for (qsizetype i = end.size() - 1; i >= 0; --i) {
            if (text[from + i] != end[i])
                return false;
        }
        return true;
    }
    template <typename Visit>
    static void forEachVariant(QStringView stem, bool persian, Visit &visit);

    static constexpr std::array<QStringView, 8> LatinPrefixes{u"nemi", u"mi", u"na", u"ne",
                                                              u"be",   u"bi", u"bo", u"ma"};
    static constexpr std::array<QStringView, 17> LatinEndings{
        u"am", u"i", u"ad", u"im", u"id", u"and", u"e",   u"in", u"an",
        u"m",  u"d", u"n",  u"y",  u"ym", u"yn",  u"ast", u"st"};
    // ب is also the spoken bo-; نی and بی are a prefix and the glide before a vowel.
    static constexpr std::array<QStringView, 4> PersianPrefixes{
        u"\u0646\u0645\u06cc", u"\u0645\u06cc", u"\u0646", u"\u0628"};
    static constexpr std::array<QStringView, 15> PersianEndings{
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
};

template <typename Visit>
void FormSplitter::forEachVariant(QStringView stem, bool persian, Visit &visit)
{
    // The stem, and each of these ways applied to it, any number of them at work
    // (nayâmadeam: y-âmad-e): the participle's e (rafte, رفته), the glide after a prefix
    // (nayâmad, نیامد) and before an ending (miâyam).
    const QChar glide = persian ? QChar(0x06CC) : QChar(u'y');
    const QChar participle = persian ? QChar(0x0647) : QChar(u'e');
    for (int way = 0; way < 8; ++way) {
        QStringView s = stem;
        if (way & 1) {
            if (s.size() < 2 || s.back() != participle)
                continue;
            s.chop(1);
        }
        if (way & 2) {
            if (s.size() < 2 || s.front() != glide)
                continue;
            s = s.sliced(1);
        }
        if (way & 4) {
            if (s.size() < 2 || s.back() != glide)
                continue;
            s.chop(1);
        }
        visit(s);
        // A stem that begins with ا loses it after the glide of a prefix (بیفتد, نیندازد,
        // بیندیشد: be-y-oft-ad).
        if (persian && (way & 2) && s.size() < 63) {
            std::array<QChar, 64> buffer;
            buffer[0] = QChar(0x0627);
            qsizetype size = 1;
            for (const QChar c : s)
                buffer[std::size_t(size++)] = c;
            visit(QStringView(buffer.data(), size));
        }
        // آ is written ا after a prefix (نیامد, بیا), and speech's او just و (نیومد).
        if (persian && s.size() < 63
            && (s.front() == QChar(0x0627) || s.front() == QChar(0x0648))) {
            std::array<QChar, 64> buffer;
            qsizetype size = 0;
            if (s.front() == QChar(0x0627)) {
                buffer[0] = QChar(0x0622);
                size = 1;
                s = s.sliced(1);
            } else {
                buffer[0] = QChar(0x0627);
                size = 1;
            }
            for (const QChar c : s)
                buffer[std::size_t(size++)] = c;
            visit(QStringView(buffer.data(), size));
        }
    }
}

template <typename Visit>
void FormSplitter::forEachStem(QStringView word, bool persian, const QStringList &preverbs,
                               Visit visit)
{
    if (word.isEmpty())
        return;
    const auto endings = [&](QStringView rest) {
        forEachVariant(rest, persian, visit);
        const auto tryEnding = [&](QStringView ending) {
            if (ends(rest, ending))
                forEachVariant(rest.chopped(ending.size()), persian, visit);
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
        const auto tryPrefix = [&](QStringView prefix) {
            if (begins(rest, prefix))
                endings(rest.sliced(prefix.size()));
        };
        if (persian) {
            for (const QStringView prefix : PersianPrefixes)
                tryPrefix(prefix);
        } else {
            for (const QStringView prefix : LatinPrefixes)
                tryPrefix(prefix);
        }
    };
    prefixes(word);
    // A preverb joined before them all (برنمی‌گردم).
    for (const QString &preverb : preverbs) {
        if (begins(word, preverb))
            prefixes(word.sliced(preverb.size()));
    }
}

} // namespace mrk
