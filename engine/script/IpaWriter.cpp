#include "IpaWriter.h"

#include <utility>

#include <cstring>

#include <QVarLengthArray>

#include "LatinSounds.h"

#include <array>
#include <atomic>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = FormModel::Role;

bool isEnding(Role role)
{
    return role == Role::PastEnding || role == Role::PresentEnding;
}

bool isStem(Role role)
{
    return role == Role::PastStem || role == Role::PresentStem || role == Role::Auxiliary;
}

// Where a mark goes in a text that is stressed on its last syllable, or -1 for no vowel.
qsizetype lastSyllable(QStringView text)
{
    const qsizetype vowel = LatinSounds::lastVowel(text, 0, text.size());
    return vowel < 0 ? -1 : LatinSounds::syllableStart(text, vowel);
}

// Where a mark goes for a stressed vowel right after the text: before its final
// consonant ("ch" as one), or at its end after a vowel.
qsizetype beforeFinalConsonant(QStringView text)
{
    if (text.isEmpty() || LatinSounds::isVowel(text.back()))
        return text.size();
    if (text.size() >= 2 && text.endsWith(u"ch"))
        return text.size() - 2;
    return text.size() - 1;
}

// Writes the text in IPA with the stress mark at at (none for -1) to out, which has room
// for 2 * text.size() + 1 signs; returns the end of what it wrote.
QChar *writeMarked(QStringView text, qsizetype at, QChar *p)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == at)
            *p++ = LatinSounds::StressMark;
        const QChar letter = text.at(i);
        switch (letter.unicode()) {
        case u'â': *p++ = QChar(0x0252); break;
        case u'a': *p++ = QChar(0x00E6); break;
        case u'š': *p++ = QChar(0x0283); break;
        case u'ž': *p++ = QChar(0x0292); break;
        case u'q': *p++ = QChar(0x0262); break;
        case u'j': *p++ = u'd', *p++ = QChar(0x0292); break;
        case u'y': *p++ = u'j'; break;
        case u'r': *p++ = QChar(0x027E); break;
        case u'\'': *p++ = QChar(0x0294); break;
        case u'g': *p++ = QChar(0x0261); break;
        case u'c':
            if (i + 1 < text.size() && text.at(i + 1) == u'h') {
                *p++ = u't', *p++ = QChar(0x0283);
                ++i;
            } else {
                *p++ = u'k';
            }
            break;
        default: *p++ = letter; break;
        }
    }
    if (at == text.size())
        *p++ = LatinSounds::StressMark;
    return p;
}

QString marked(QStringView text, qsizetype at)
{
    QString out(2 * text.size() + 1, Qt::Uninitialized);
    out.resize(writeMarked(text, at, out.data()) - out.constData());
    return out;
}

// One part of the form as the Latin writer writes it, and where its stress goes.
struct Piece
{
    Role role = Role::Preverb;
    int latinPiece = 0;
    int word = 0;
    bool stressed = false;
    bool beforeStressedVowel = false;
};

} // namespace

qsizetype IpaWriter::verbTextRoom(const QString *latinTexts, int entry)
{
    return 2 * latinTexts[entry / VersionCount].size() + 1;
}

QChar *IpaWriter::writeVerbText(const QString *latinTexts, int entry, QChar *out, Register reg)
{
    const QStringView latin = saidText(latinTexts, LatinWriter::VerbText(entry / VersionCount),
                                       reg);
    switch (Version(entry % VersionCount)) {
    case Version::Plain: return writeMarked(latin, -1, out);
    case Version::StressedLast: return writeMarked(latin, lastSyllable(latin), out);
    case Version::BeforeStressedVowel: return writeMarked(latin, beforeFinalConsonant(latin), out);
    case Version::StressedFirst: return writeMarked(latin, 0, out);
    }
    return out;
}

QStringView IpaWriter::saidText(const QString *latinTexts, LatinWriter::VerbText text, Register reg)
{
    using VerbText = LatinWriter::VerbText;
    const QString &latin = latinTexts[int(text)];
    // be- is said bo- before a stem whose first vowel is o: bokon, but beravam.
    if (reg == Register::Written && latin == u"be"
        && (text == VerbText::SubjunctiveBeforePresentStem
            || text == VerbText::SubjunctiveBeforeStemAtEnd)) {
        const QString &stem = latinTexts[int(text == VerbText::SubjunctiveBeforeStemAtEnd
                                                 ? VerbText::PresentStemAfterPrefix
                                                 : VerbText::PresentStemBeforeEndingAfterPrefix)];
        const qsizetype vowel = LatinSounds::firstVowel(stem, 0, stem.size());
        if (vowel >= 0 && stem.at(vowel) == u'o')
            return u"bo";
    }
    return latin;
}

QString IpaWriter::verbText(const QString *latinTexts, int entry, Register reg)
{
    QString out(verbTextRoom(latinTexts, entry), Qt::Uninitialized);
    out.resize(writeVerbText(latinTexts, entry, out.data(), reg) - out.constData());
    return out;
}

void IpaWriter::separateVowels(QByteArray &utf8, qsizetype from)
{
    // The vowels by their UTF-8 bytes: ɒ (C9 92) and æ (C3 A6) take two, e i o u one; the
    // stress mark ˈ (CB 88) between two vowels leaves them meeting, as in the text's own
    // version. Where a glide or a glottal stop goes is found first: most records need
    // none, and the text before from, often much longer, is never copied.
    QVarLengthArray<std::pair<qsizetype, bool>, 32> inserts; // before that byte, a glide
    qsizetype extra = 0;
    const auto *const begin = reinterpret_cast<const unsigned char *>(utf8.constData());
    const unsigned char *const end = begin + utf8.size();
    char previous = 0;
    // Each byte's kind: most are a consonant or a sign, which no vowel meets.
    static constexpr auto Kinds = [] {
        std::array<unsigned char, 256> kinds{}; // 0: no vowel, one byte
        for (const unsigned char vowel : {'e', 'i', 'o', 'u'})
            kinds[vowel] = 1;
        for (const unsigned char lead : {0xC3, 0xC9, 0xCB})
            kinds[lead] = 2; // the first byte of æ, ɒ or the stress mark
        return kinds;
    }();
    for (const unsigned char *p = begin + from; p < end;) {
        const unsigned char byte = *p;
        const unsigned char kind = Kinds[byte];
        if (kind == 0) {
            previous = 0;
            ++p;
            continue;
        }
        char vowel = 0;
        int length = 1;
        if (kind == 1) {
            vowel = char(byte);
        } else if (p + 1 < end) {
            const unsigned char next = p[1];
            length = 2;
            if (byte == 0xCB && next == 0x88) { // the stress mark
                p += 2;
                continue;
            }
            if (byte == 0xC9 && next == 0x92)
                vowel = 'a'; // ɒ
            else if (byte == 0xC3 && next == 0xA6)
                vowel = 'A'; // æ
        }
        if (vowel && previous) {
            const bool glide = previous == 'i' ? vowel != 'i'
                                               : (vowel == 'i'
                                                  && (previous == 'a' || previous == 'o'
                                                      || previous == 'u'));
            inserts.append({qsizetype(p - begin), glide});
            extra += glide ? 1 : 2;
        }
        previous = vowel;
        p += length;
    }
    if (inserts.isEmpty())
        return;
    // Moved up from the end, each run of bytes once.
    qsizetype tail = utf8.size();
    utf8.resize(tail + extra);
    char *data = utf8.data();
    qsizetype to = tail + extra;
    for (qsizetype k = inserts.size() - 1; k >= 0; --k) {
        const auto [at, glide] = inserts[k];
        const qsizetype run = tail - at;
        to -= run;
        std::memmove(data + to, data + at, std::size_t(run));
        if (glide) {
            data[--to] = 'j';
        } else {
            data[--to] = char(0x94); // ʔ, U+0294
            data[--to] = char(0xCA);
        }
        tail = at;
    }
}

void IpaWriter::separateVowels(QString &ipa)
{
    const auto isVowel = [](QChar c) {
        return c == QChar(0x0252) || c == QChar(0x00E6) || c == u'e' || c == u'i' || c == u'o'
               || c == u'u';
    };
    qsizetype i = 1;
    // Most forms have no two vowels together: found first, then copied once.
    for (; i < ipa.size(); ++i) {
        const qsizetype before = ipa.at(i - 1) == LatinSounds::StressMark ? i - 2 : i - 1;
        if (before >= 0 && isVowel(ipa.at(before)) && isVowel(ipa.at(i)))
            break;
    }
    if (i >= ipa.size())
        return;
    QString out;
    out.reserve(ipa.size() + 4);
    out.append(QStringView(ipa).first(i));
    for (; i < ipa.size(); ++i) {
        const QChar c = ipa.at(i);
        const qsizetype before = ipa.at(i - 1) == LatinSounds::StressMark ? i - 2 : i - 1;
        if (before >= 0 && isVowel(ipa.at(before)) && isVowel(c)) {
            const QChar first = ipa.at(before);
            const bool glide =
                first == u'i'
                    ? c != u'i'
                    : (c == u'i' && (first == QChar(0x0252) || first == u'o' || first == u'u'));
            out += glide ? u'j' : QChar(0x0294);
        }
        out += c;
    }
    ipa = std::move(out);
}

std::uint64_t IpaWriter::usedTexts(const PieceShape &shape)
{
    // Worked out once for each shape, then found by its number.
    static_assert(VerbTextCount < 64, "a bit for each text, and one for worked out");
    constexpr std::uint64_t WorkedOut = std::uint64_t(1) << 63;
    static std::array<std::atomic<std::uint64_t>, ShapeKey::Count> usedBy{};
    std::atomic<std::uint64_t> &known = usedBy[std::size_t(shape.id)];
    std::uint64_t used = known.load(std::memory_order_relaxed);
    if (!(used & WorkedOut)) {
        used = WorkedOut;
        for (const auto &row : shape.cells) {
            for (const PieceShape::EntryRun &run : row) {
                for (const std::uint8_t entry : run.view()) {
                    if (entry < VerbTextCount)
                        used |= std::uint64_t(1) << entry;
                }
            }
        }
        known.store(used, std::memory_order_relaxed);
    }
    return used & ~WorkedOut;
}

void IpaWriter::written(const FormModel &form, std::uint32_t, WrittenForm &out)
{
    const LatinWriter::PieceRun run = LatinWriter::pieces(form);
    if (form.status() == FormStatus::NoPresentStem) {
        out.push_back(WrittenPiece{-1, u"-"_s});
        return;
    }
    // The parts in order, each with its Latin piece.
    std::array<Piece, LatinWriter::MaxPieces> pieces;
    std::array<bool, LatinWriter::MaxPieces> futureEnding{}; // an ending right after xâh
    int count = 0;
    std::size_t next = 0;
    std::array<int, FormModel::MaxWords + 1> wordStart{};
    std::array<bool, FormModel::MaxWords> wordHasEnding{};
    int wordCount = 0;
    for (const FormModel::Word &word : form.words()) {
        if (wordCount > 0)
            ++next; // the space
        wordStart[std::size_t(wordCount)] = count;
        bool afterXah = false;
        for (const FormModel::Part &part : word.view()) {
            futureEnding[std::size_t(count)] = afterXah && isEnding(part.role);
            Piece &p = pieces[std::size_t(count++)];
            p.role = part.role;
            p.latinPiece = run.pieces[next++];
            p.word = wordCount;
            afterXah = part.role == Role::Auxiliary
                       && part.detail == std::uint8_t(FormModel::Auxiliary::Xah);
            wordHasEnding[std::size_t(wordCount)] = wordHasEnding[std::size_t(wordCount)]
                                                    || isEnding(part.role);
        }
        ++wordCount;
    }
    wordStart[std::size_t(wordCount)] = count;

    const auto beginsVerb = [&](int word) {
        const int first = wordStart[std::size_t(word)];
        const int size = wordStart[std::size_t(word) + 1] - first;
        if (size == 0)
            return false;
        const Role role = pieces[std::size_t(first)].role;
        if (role == Role::Preverb || role == Role::Negation || role == Role::Durative
            || role == Role::Subjunctive)
            return true;
        return isStem(role) && size > 1;
    };
    // The participle in a word of its own before the rest of its verb (the passive's
    // nevešte mišavad): it carries the stress, as a compound's word does.
    const auto participleWord = [&](int i) {
        const int word = pieces[std::size_t(i)].word;
        return pieces[std::size_t(i)].role == Role::Participle
               && wordStart[std::size_t(word)] == i - 1 && wordStart[std::size_t(word) + 1] == i + 1
               && pieces[std::size_t(i) - 1].role == Role::PastStem;
    };
    const auto hasVowel = [&](int i) {
        const int own = LatinWriter::verbTextOf(pieces[std::size_t(i)].latinPiece);
        if (own >= 0)
            return true;
        const QStringView text = LatinWriter::fixedPiece(pieces[std::size_t(i)].latinPiece);
        return LatinSounds::firstVowel(text, 0, text.size()) >= 0;
    };
    // The part that takes the stress of the verb made of parts [begin, end).
    const auto stressOf = [&](int begin, int end) {
        const auto first = [&](auto matches) {
            for (int i = begin; i < end; ++i) {
                if (matches(i))
                    return i;
            }
            return -1;
        };
        const auto role = [&](int i) { return pieces[std::size_t(i)].role; };
        for (const auto &rule : std::initializer_list<std::function<bool(int)>>{
                 [&](int i) { return role(i) == Role::Negation; },
                 [&](int i) { return role(i) == Role::Preverb; },
                 [&](int i) { return participleWord(i); },
                 [&](int i) { return role(i) == Role::Durative || role(i) == Role::Subjunctive; },
                 [&](int i) { return role(i) == Role::Imperative; },
                 [&](int i) { return futureEnding[std::size_t(i)] && hasVowel(i); },
                 [&](int i) { return role(i) == Role::Participle; },
                 [&](int i) { return form.endingStressed() && isEnding(role(i)) && hasVowel(i); },
                 [&](int i) { return isStem(role(i)); },
             }) {
            const int found = first(rule);
            if (found >= 0)
                return found;
        }
        return -1;
    };
    int verbBegin = 0;
    bool finished = false;
    const auto stressVerb = [&](int end) {
        const int at = stressOf(verbBegin, end);
        if (at >= 0)
            pieces[std::size_t(at)].stressed = true;
    };
    for (int word = 0; word < wordCount; ++word) {
        const int first = wordStart[std::size_t(word)];
        if (first > verbBegin && finished && beginsVerb(word)) {
            stressVerb(first);
            verbBegin = first;
            finished = false;
        }
        finished = finished || wordHasEnding[std::size_t(word)];
    }
    stressVerb(count);

    // A stressed text of the same for every verb that begins with a vowel takes its
    // syllable's consonant from the part before it in the word.
    std::array<qsizetype, LatinWriter::MaxPieces> markAt;
    markAt.fill(-1);
    for (int i = 0; i < count; ++i) {
        Piece &p = pieces[std::size_t(i)];
        if (!p.stressed || LatinWriter::verbTextOf(p.latinPiece) >= 0)
            continue;
        const QStringView text = LatinWriter::fixedPiece(p.latinPiece);
        const qsizetype vowel = isStem(p.role) ? LatinSounds::lastVowel(text, 0, text.size())
                                               : LatinSounds::firstVowel(text, 0, text.size());
        if (vowel < 0)
            continue;
        const qsizetype start = LatinSounds::syllableStart(text, vowel);
        const bool previousInWord = i > 0 && pieces[std::size_t(i) - 1].word == p.word;
        if (start == 0 && previousInWord)
            pieces[std::size_t(i) - 1].beforeStressedVowel = true;
        else
            markAt[std::size_t(i)] = start;
    }

    int word = 0;
    for (int i = 0; i < count; ++i) {
        const Piece &p = pieces[std::size_t(i)];
        if (p.word != word) {
            out.push_back(WrittenPiece{-1, u" "_s});
            word = p.word;
        }
        const int own = LatinWriter::verbTextOf(p.latinPiece);
        if (own >= 0) {
            const Version version = p.stressed && p.role == Role::Imperative
                                        ? Version::StressedFirst
                                    : p.stressed            ? Version::StressedLast
                                    : p.beforeStressedVowel ? Version::BeforeStressedVowel
                                                            : Version::Plain;
            out.push_back(WrittenPiece{verbTextOf(LatinWriter::VerbText(own), version), QString()});
            continue;
        }
        const QStringView text = LatinWriter::fixedPiece(p.latinPiece);
        const qsizetype at = p.beforeStressedVowel ? beforeFinalConsonant(text)
                                                   : markAt[std::size_t(i)];
        out.push_back(WrittenPiece{-1, marked(text, at)});
    }
}

} // namespace mrk
