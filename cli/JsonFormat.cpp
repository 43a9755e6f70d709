#include "JsonFormat.h"

#include "Pronunciation.h"

#include "PersonTables.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mrk {

namespace {

// The most bytes one UTF-16 code unit can become: a control character as \u00XX.
constexpr qsizetype MaxBytesPerUnit = 6;
// Beside its units, each string of a record takes its two quotes and a comma at most.
constexpr qsizetype BytesAroundString = 3;

char *writeBytes(char *p, QByteArrayView bytes)
{
    std::memcpy(p, bytes.data(), size_t(bytes.size()));
    return p + bytes.size();
}

#if defined(__SSE2__)
// How many of the units in the lanes from skip on, up to the first that is not
// printable ASCII or is '"' or '\\', are plain: written as they are, one byte each.
// Lanes holding zero count as not plain, so a half-filled register stops by itself.
int plainRun(__m128i units, int skip)
{
    // 0x20 <= unit < 0x80, as a signed comparison of the units shifted by 0x8020.
    const __m128i shifted = _mm_xor_si128(_mm_sub_epi16(units, _mm_set1_epi16(0x20)),
                                          _mm_set1_epi16(short(0x8000)));
    const __m128i printable = _mm_cmplt_epi16(shifted, _mm_set1_epi16(short(0x8060)));
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('"')),
                                         _mm_cmpeq_epi16(units, _mm_set1_epi16('\\')));
    const auto plain = unsigned(_mm_movemask_epi8(_mm_andnot_si128(special, printable)));
    return std::countr_one(plain >> (2 * skip)) / 2;
}

// Stores the low bytes of the units from lane skip on as eight bytes at p; only the run
// that plainRun() counted is kept.
void storePlain(char *p, __m128i units, int skip)
{
    const __m128i bytes = _mm_packus_epi16(units, units);
    const auto word = quint64(_mm_cvtsi128_si64(bytes)) >> (8 * skip);
    std::memcpy(p, &word, sizeof word);
}
#endif

// A block store may write this many bytes beyond what it keeps.
constexpr qsizetype StoreSlack = 8;

// Writes the units from begin to end as the inside of a JSON string at p, which has room
// for MaxBytesPerUnit bytes a unit and StoreSlack - MaxBytesPerUnit more; returns the end
// of what it wrote.
char *writeEscaped(char *p, const char16_t *begin, const char16_t *end)
{
    static constexpr char hex[] = "0123456789abcdef";
    const char16_t *s = begin;
    while (s < end) {
#if defined(__SSE2__)
        // Most of a form is plain ASCII: it is written four or eight units at a time. A
        // short rest is read in the block that ends at the string's end, skipping the
        // units already written, so nothing is read outside the string. Each store
        // writes eight bytes, of which the run is kept: the room of the units left and
        // of the closing quote always holds them.
        const qsizetype left = end - s;
        const qsizetype length = end - begin;
        __m128i units;
        int skip = 0;
        if (left >= 8) {
            units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        } else if (length >= 8) {
            units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(end - 8));
            skip = int(8 - left);
        } else if (left >= 4) {
            units = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(s));
        } else if (length >= 4) {
            units = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(end - 4));
            skip = int(4 - left);
        } else {
            units = _mm_setzero_si128();
        }
        const int run = plainRun(units, skip);
        if (run > 0) {
            storePlain(p, units, skip);
            p += run;
            s += run;
            continue;
        }
#endif
        char32_t c = *s++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *p++ = char(c);
            } else if (c == u'"' || c == u'\\') {
                *p++ = '\\';
                *p++ = char(c);
            } else if (c == u'\n') {
                *p++ = '\\';
                *p++ = 'n';
            } else if (c == u'\r') {
                *p++ = '\\';
                *p++ = 'r';
            } else if (c == u'\t') {
                *p++ = '\\';
                *p++ = 't';
            } else {
                *p++ = '\\';
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hex[c >> 4];
                *p++ = hex[c & 0xF];
            }
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            c = QChar::surrogateToUcs4(char16_t(c), *s++);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
        } else {
            if (QChar::isSurrogate(c))
                c = QChar::ReplacementCharacter; // a lone half of a pair is no character
            *p++ = char(0xE0 | (c >> 12));
        }
        *p++ = char(0x80 | ((c >> 6) & 0x3F));
        *p++ = char(0x80 | (c & 0x3F));
    }
    return p;
}

char *writeEscaped(char *p, QStringView text)
{
    const auto *s = reinterpret_cast<const char16_t *>(text.data());
    return writeEscaped(p, s, s + text.size());
}

// The JSON string literal of the text at p, which has room for roomFor(text) bytes and,
// after them, for whatever follows in the record (at least the closing "]}\n").
char *writeString(char *p, const QString &text)
{
    *p++ = '"';
    p = writeEscaped(p, text);
    *p++ = '"';
    return p;
}

// Copies size bytes sixteen at a time, rather than by a call: the source has at least
// Pad bytes readable after its end, and the destination room for as many.
constexpr qsizetype Pad = 16;

char *copyPadded(char *to, const char *from, qsizetype size)
{
    char *end = to + size;
    do {
        char block[Pad];
        std::memcpy(block, from, Pad);
        std::memcpy(to, block, Pad);
        to += Pad;
        from += Pad;
    } while (to < end);
    return end;
}

qsizetype roomFor(const QString &text)
{
    return BytesAroundString + MaxBytesPerUnit * text.size();
}

constexpr QByteArrayView RecordOpening = "{\"input\":";
// What follows the input: the register the record's forms follow.
QByteArrayView registerField(Register formRegister)
{
    switch (formRegister) {
    case Register::Window: return ",\"register\":\"window\"";
    case Register::Written: return ",\"register\":\"written\"";
    case Register::Spoken: return ",\"register\":\"spoken\"";
    }
    return {};
}
constexpr qsizetype MaxRegisterField = 24;
constexpr QByteArrayView TensesOpening = ",\"tenses\":[";
constexpr QByteArrayView TenseClosing = "]}";
constexpr QByteArrayView ImperativeOpening = "],\"imperative\":[";
constexpr QByteArrayView SpellingGuessed = "],\"spelling\":\"guessed\"}\n";
constexpr QByteArrayView RecordClosing = "]}\n";
constexpr QByteArrayView PassiveVoice = ",\"voice\":\"passive\"";
constexpr QByteArrayView PassiveGuessed = ",\"passive\":\"guessed\"";
constexpr QByteArrayView NoteOpening = ",\"note\":";
constexpr QByteArrayView GlossOpening = ",\"gloss\":";
constexpr QByteArrayView NoGloss = ",\"gloss\":null";

// The verb's gloss after the input: a string, or null for a verb with none.
qsizetype glossRoom(const CliRecord &record)
{
    return record.gloss ? NoGloss.size() + roomFor(*record.gloss) : 0;
}

char *writeGloss(char *p, const CliRecord &record)
{
    if (!record.gloss)
        return p;
    if (record.gloss->isNull())
        return writeBytes(p, NoGloss);
    p = writeBytes(p, GlossOpening);
    return writeString(p, *record.gloss);
}
constexpr QByteArrayView IpaOpening = ",\"ipa\":{\"tenses\":[";
constexpr QByteArrayView IpaClosing = "]}}\n";

// What a record says after its imperative besides its forms: a guessed spelling, a
// guessed passive, why the verb has no passive.
bool hasTail(const CliRecord &record)
{
    return !record.spellingNote.isEmpty() || record.passiveGuessed
           || (record.voice == Voice::Passive && !record.passiveNote.isEmpty());
}

qsizetype tailRoom(const CliRecord &record)
{
    return SpellingGuessed.size() + PassiveGuessed.size() + NoteOpening.size()
           + roomFor(record.passiveNote);
}

// The record's end from the imperative's closing bracket on.
char *writeTail(char *p, const CliRecord &record)
{
    *p++ = ']';
    if (!record.spellingNote.isEmpty())
        p = writeBytes(p, SpellingGuessed.first(SpellingGuessed.size() - 2).sliced(1));
    if (record.passiveGuessed) {
        p = writeBytes(p, PassiveGuessed);
    } else if (record.voice == Voice::Passive && !record.passiveNote.isEmpty()) {
        p = writeBytes(p, NoteOpening);
        p = writeString(p, record.passiveNote);
    }
    return writeBytes(p, "}\n");
}

} // namespace

JsonFormat::JsonFormat()
{
    m_fixedSize = RecordOpening.size() + MaxRegisterField + TensesOpening.size()
                  + ImperativeOpening.size()
                  + std::max(RecordClosing.size(), SpellingGuessed.size());
    for (const Tense &tense : TenseCatalogue::tenses()) {
        QByteArray &opening = m_tenseOpenings.at(std::size_t(tense.index));
        if (tense.index > 0)
            opening += ',';
        opening += "{\"name\":";
        appendString(opening, tense.caption);
        opening += ",\"forms\":[";
        m_fixedSize += opening.size() + TenseClosing.size();
    }
}

void JsonFormat::append(QByteArray &out, const CliRecord &record)
{
    if (record.pieces)
        appendPieces(out, record);
    else
        appendGrid(out, record);
    if (record.ipaPieces) {
        const qsizetype start = out.size();
        appendIpaPieces(out, *record.ipaPieces);
        // The registers keep the vowels that meet across a form's pieces apart.
        if (Pronunciation::separatesVowels({Polarity::Affirmative, record.voice,
                                            record.formRegister}))
            Pronunciation::separateVowels(out, start);
    }
    else if (record.ipa)
        appendIpa(out, *record.ipa);
}

void JsonFormat::appendIpa(QByteArray &out, const CliRecord::Pronounced &ipa)
{
    // In the record's last object, after its other keys, in the shape of its forms.
    out.chop(2); // "}\n"
    out += ",\"ipa\":{";
    out += TensesOpening.sliced(1);
    for (int tense = 0; tense < TenseCount; ++tense) {
        out += m_tenseOpenings[std::size_t(tense)];
        const QStringList &forms = ipa.grid.column(tense);
        for (qsizetype i = 0; i < forms.size(); ++i) {
            if (i > 0)
                out += ',';
            appendString(out, forms.at(i));
        }
        out += TenseClosing;
    }
    out += ImperativeOpening;
    appendString(out, ipa.imperative.singular);
    out += ',';
    appendString(out, ipa.imperative.plural);
    out += "]}}\n";
}

void JsonFormat::appendGrid(QByteArray &out, const CliRecord &record)
{
    // Written directly rather than through QJsonDocument, which costs ten times as much
    // per record; the keys keep the order a reader expects: input, register, tenses, imperative,
    // spelling; name, then forms. The room a record can take is made once, then filled through a
    // pointer.
    qsizetype room = m_fixedSize + roomFor(record.input) + roomFor(record.imperative.singular)
                     + roomFor(record.imperative.plural) + PassiveVoice.size() + tailRoom(record)
                     + glossRoom(record);
    for (int tense = 0; tense < TenseCount; ++tense) {
        for (const QString &form : record.grid.column(tense))
            room += roomFor(form);
    }
    const qsizetype start = out.size();
    out.resize(start + room);
    char *p = out.data() + start;

    p = writeBytes(p, RecordOpening);
    p = writeString(p, record.input);
    p = writeGloss(p, record);
    p = writeBytes(p, registerField(record.formRegister));
    if (record.voice == Voice::Passive)
        p = writeBytes(p, PassiveVoice);
    p = writeBytes(p, TensesOpening);
    for (int tense = 0; tense < TenseCount; ++tense) {
        p = writeBytes(p, m_tenseOpenings[std::size_t(tense)]);
        const QStringList &forms = record.grid.column(tense);
        for (qsizetype i = 0; i < forms.size(); ++i) {
            if (i > 0)
                *p++ = ',';
            p = writeString(p, forms.at(i));
        }
        p = writeBytes(p, TenseClosing);
    }
    p = writeBytes(p, ImperativeOpening);
    p = writeString(p, record.imperative.singular);
    *p++ = ',';
    p = writeString(p, record.imperative.plural);
    p = hasTail(record) ? writeTail(p, record) : writeBytes(p, RecordClosing);
    out.resize(p - out.constData());
}

void JsonFormat::makeTemplate(RecordTemplate &t, const FormPieces &pieces, QByteArrayView opening,
                              bool nulls, QByteArrayView closing) const
{
    // The record after its input, as it would be written, with the verb's texts left out:
    // the bytes between two of them make one step's literal.
    QByteArray bytes;
    std::vector<std::pair<qsizetype, int>> cuts; // where a verb's text goes, and which
    const auto appendEscaped = [&](QStringView text) {
        const qsizetype at = bytes.size();
        bytes.resize(at + MaxBytesPerUnit * text.size() + StoreSlack);
        bytes.resize(writeEscaped(bytes.data() + at, text) - bytes.constData());
    };
    const int verbTexts = pieces.verbTextCount();
    const auto appendForm = [&](int row, int person) {
        // A cell with no such form is null; one with no present stem is its writer's "-".
        if (nulls && pieces.status(row, person) == FormStatus::NoSuchForm) {
            bytes += "null";
            return;
        }
        const FormPieces::Run run = pieces.run(row, person);
        bytes += '"';
        for (const std::uint8_t entry : run) {
            if (entry < verbTexts) {
                cuts.emplace_back(bytes.size(), entry);
                ++t.uses[entry];
            } else {
                appendEscaped(pieces.literal(entry - verbTexts));
            }
        }
        bytes += '"';
    };
    bytes += opening;
    for (int tense = 0; tense < TenseCount; ++tense) {
        bytes += m_tenseOpenings[std::size_t(tense)];
        for (int row = 0; row < PersonCount; ++row) {
            if (row > 0)
                bytes += ',';
            appendForm(tense, row);
        }
        bytes += TenseClosing;
    }
    bytes += ImperativeOpening;
    appendForm(FormKey::ImperativeRow, FormKey::SecondSingular);
    bytes += ',';
    appendForm(FormKey::ImperativeRow, FormKey::SecondPlural);
    bytes += closing;

    t.literalSize = bytes.size();
    t.bytes = bytes + QByteArray(Pad, '\0'); // read, never kept, by the last copy
    qsizetype from = 0;
    for (const auto &[at, verbText] : cuts) {
        t.steps.push_back(Step{t.bytes.constData() + from, at - from, verbText});
        from = at;
    }
    t.steps.push_back(Step{t.bytes.constData() + from, bytes.size() - from, MaxVerbTexts});
    t.done = true;
}

const JsonFormat::RecordTemplate &JsonFormat::templateOf(const FormPieces &pieces,
                                                         Register formRegister, Voice voice)
{
    // A shape belongs to one table, so to one register.
    // Shapes are numbered in the order a run meets them: a few dozen.
    const auto id = std::size_t(pieces.shapeId());
    if (id >= m_templates.size())
        m_templates.resize(id + 1);
    RecordTemplate &t = m_templates[id];
    if (!t.done) {
        QByteArray opening = registerField(formRegister).toByteArray();
        if (voice == Voice::Passive)
            opening += PassiveVoice;
        opening += TensesOpening;
        makeTemplate(t, pieces, opening, true, RecordClosing);
    }
    return t;
}

const JsonFormat::RecordTemplate &JsonFormat::ipaTemplateOf(const FormPieces &pieces)
{
    const auto id = std::size_t(pieces.shapeId());
    if (id >= m_ipaTemplates.size())
        m_ipaTemplates.resize(id + 1);
    RecordTemplate &t = m_ipaTemplates[id];
    if (!t.done)
        makeTemplate(t, pieces, IpaOpening, false, IpaClosing);
    return t;
}

qsizetype JsonFormat::escapeVerbTexts(const FormPieces &pieces, const RecordTemplate &t,
                                      Bytes *verbs)
{
    const int verbTexts = pieces.verbTextCount();
    qsizetype verbRoom = StoreSlack + Pad;
    for (int i = 0; i < verbTexts; ++i)
        verbRoom += MaxBytesPerUnit * pieces.verbText(i).size();
    m_verbBytes.resize(verbRoom);
    char *v = m_verbBytes.data();
    qsizetype room = t.literalSize + Pad;
    for (int i = 0; i < verbTexts; ++i) {
        // The IPA leaves most of its texts empty: those a shape does not use.
        const QStringView text = pieces.verbText(i);
        char *end = text.isEmpty() ? v : writeEscaped(v, text);
        verbs[i] = Bytes{v, end - v};
        room += t.uses[std::size_t(i)] * verbs[i].size;
        v = end;
    }
    std::memset(v, 0, Pad); // read, never kept, by the last copy
    verbs[MaxVerbTexts] = Bytes{v, 0};
    return room;
}

char *JsonFormat::writeSteps(char *p, const RecordTemplate &t, const Bytes *verbs)
{
    // The template's bytes and m_verbBytes have Pad bytes after their texts, and the
    // room Pad bytes more: the texts are copied in blocks.
    // The last step's text is an empty one past the verb's, so no step asks whether it
    // has one.
    for (const Step &step : t.steps) {
        p = copyPadded(p, step.literal, step.literalSize);
        const Bytes &verb = verbs[step.verbText];
        p = copyPadded(p, verb.data, verb.size);
    }
    return p;
}

void JsonFormat::appendPieces(QByteArray &out, const CliRecord &record)
{
    // The forms are their pieces' texts one after another, and escaping a text is
    // escaping each of its pieces. So all of a record but its input and the verb's own
    // texts is written once for each shape of verb, as a template of steps: a literal,
    // then one of the verb's texts. A record escapes its input and its verb's texts, then
    // copies the steps; the room it takes is known exactly and made once.
    const FormPieces &pieces = *record.pieces;
    const RecordTemplate &t = templateOf(pieces, record.formRegister, record.voice);
    Bytes verbs[MaxVerbTexts + 1];
    const qsizetype room = RecordOpening.size() + roomFor(record.input) + PassiveVoice.size()
                           + tailRoom(record) + glossRoom(record)
                           + escapeVerbTexts(pieces, t, verbs);
    const qsizetype start = out.size();
    out.resize(start + room);
    char *p = out.data() + start;
    p = writeBytes(p, RecordOpening);
    p = writeString(p, record.input);
    p = writeGloss(p, record);
    p = writeSteps(p, t, verbs);
    // The template ends as a record without a spelling note does.
    if (hasTail(record))
        p = writeTail(p - RecordClosing.size(), record);
    out.resize(p - out.constData());
}

void JsonFormat::appendIpaPieces(QByteArray &out, const FormPieces &pieces)
{
    // In the record's last object, after its other keys, in the shape of its forms: its
    // closing brace and line end give way to the "ipa" object, which ends the record.
    out.chop(2); // "}\n"
    const RecordTemplate &t = ipaTemplateOf(pieces);
    Bytes verbs[MaxVerbTexts + 1];
    const qsizetype room = escapeVerbTexts(pieces, t, verbs);
    const qsizetype start = out.size();
    out.resize(start + room);
    char *p = writeSteps(out.data() + start, t, verbs);
    out.resize(p - out.constData());
}

void JsonFormat::appendString(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    out.resize(start + roomFor(text));
    char *end = writeString(out.data() + start, text);
    out.resize(end - out.constData());
}

} // namespace mrk
