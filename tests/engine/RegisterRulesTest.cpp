// The rules of the written and spoken registers that depend on the verb and its words, one
// table of cells a rule, in both scripts, with the forms as the grammars give them:
//
// - formal written Persian gives a compound of kardan or šodan no be- in the subjunctive
//   and the imperative (estefâde konid, tamâm šavad), where a simple verb and the other
//   light verbs keep it (bekonam, harf bezanam); speech keeps it (Lazard 1992, §§ 139-141;
//   Windfuhr and Perry 2009);
// - farâ and foru keep be-, the form with it written apart (فرا بگیرم, فرو برود), joined
//   elsewhere (فراگرفت); فراگیرم is the literary form;
// - istâdan is written بایستم, نایستادم, بایست and so in the Latin; the modal tavânestan has
//   no imperative; šostan's is bešuy بشوی (بشو is šodan's); speech's nistam has nist in the
//   3rd singular (Lambton 1953; Mahootian 1997);
// - speech's stems: ân is un before a nasal in the past too (tarsundam), šenidan says
//   mišnavam, foruxtan mifrušam, âvardan âvordam, and a verb speech does not contract keeps
//   its Persian spelling (می‌آموزم); its endings after a stem in â keep their vowel (mixâim,
//   biyâin) (Sedighi 2015);
// - the written imperative of geristan (stem gery) is begeri;
// - speech says istâdan as vâysâdan, one word with its preverb vâ-, the stem's first y a
//   glide that na- keeps and mi- takes in: vâysâdam, vânaysâdam, vâmisam, vânemisam,
//   vâysam, vâysâ (Sedighi 2015; Windfuhr and Perry 2009);
// - the IPA: a passive's participle carries the stress, no vowel meets another without a
//   glide or a glottal stop, and the written register's be- before o is bo-.
#include "Conjugation.h"
#include "GrammarTable.h"
#include "ParadigmFixture.h"
#include "Pronunciation.h"
#include "SpellingTable.h"
#include "TenseCatalogue.h"
#include "VerbList.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::Conjugation;
using mrk::FormKey;
using mrk::FormStatus;
using mrk::Polarity;
using mrk::Register;
using mrk::Script;
using mrk::TenseId;
using mrk::Voice;

namespace {

const mrk::VerbList &verbList()
{
    static const mrk::VerbList list{
        u"kardan"_s,    u"kon"_s,    u"šodan"_s,      u"šow"_s,   u"zadan"_s,     u"zan"_s,
        u"gereftan"_s,  u"gir"_s,    u"raftan"_s,     u"row"_s,   u"gaštan"_s,    u"gard"_s,
        u"istâdan"_s,   u"ist"_s,    u"tavânestan"_s, u"tavân"_s, u"šostan"_s,    u"šu"_s,
        u"goftan"_s,    u"gu"_s,     u"geristan"_s,   u"gery"_s,  u"budan"_s,     u"bâš"_s,
        u"xâstan"_s,    u"xâh"_s,    u"âmadan"_s,     u"â"_s,     u"tarsândan"_s, u"tarsân"_s,
        u"xandândan"_s, u"xandân"_s, u"šenidan"_s,    u"šenow"_s, u"foruxtan"_s,  u"foruš"_s,
        u"âvardan"_s,   u"âvar"_s,   u"âmuxtan"_s,    u"âmuz"_s,  u"neveštan"_s,  u"nevis"_s,
        u"andâxtan"_s,  u"andâz"_s,  u"namudan"_s,    u"namâ"_s,  u"gardidan"_s,  u"gard"_s};
    return list;
}

const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable(
        "verb\tkardan\tکردن\tکن\n"
        "verb\tšodan\tشدن\tشو\n"
        "verb\tzadan\tزدن\tزن\n"
        "verb\tgereftan\tگرفتن\tگیر\n"
        "verb\traftan\tرفتن\tرو\n"
        "verb\tgaštan\tگشتن\tگرد\n"
        "verb\tistâdan\tایستادن\tایست\n"
        "verb\ttavânestan\tتوانستن\tتوان\n"
        "verb\tšostan\tشستن\tشو\n"
        "verb\tgoftan\tگفتن\tگو\n"
        "verb\tgeristan\tگریستن\tگری\n"
        "verb\tbudan\tبودن\tباش\n"
        "verb\txâstan\tخواستن\tخواه\n"
        "verb\tâmadan\tآمدن\tآ\n"
        "verb\ttarsândan\tترساندن\tترسان\n"
        "verb\txandândan\tخنداندن\tخندان\n"
        "verb\tšenidan\tشنیدن\tشنو\n"
        "verb\tforuxtan\tفروختن\tفروش\n"
        "verb\tâvardan\tآوردن\tآور\n"
        "verb\tâmuxtan\tآموختن\tآموز\n"
        "verb\tandâxtan\tانداختن\tانداز\n"
        "verb\tneveštan\tنوشتن\tنویس\n"
        "verb\tnamudan\tنمودن\tنما\n"
        "verb\tgardidan\tگردیدن\tگرد\n"
        "word\testefâde\tاستفاده\n"
        "word\tersâl\tارسال\n"
        "word\tmontašer\tمنتشر\n"
        "word\tkâr\tکار\n"
        "word\ttamâm\tتمام\n"
        "word\tharf\tحرف\n"
        "word\ttamâs\tتماس\n"
        "word\tbâz\tباز\n"
        "word\tfarâ\tفرا\n"
        "word\tforu\tفرو\n"_ba);
    return table;
}

// The lines of the grammar file these rules read, as it ships them.
const mrk::GrammarTable &grammar()
{
    static const mrk::GrammarTable table = mrk::readGrammarTable(
        "preverb\tbâz\tباز\tdrop-be\n"
        "preverb\tvâ\tوا\tdrop-be\n"
        "preverb\tfarâ\tفرا\tkeep-be-apart\n"
        "preverb\tforu\tفرو\tkeep-be-apart\n"
        "preverb-verb\tbâz\tkardan\tapart\n"
        "stative\tbudan\n"
        "stative\ttavânestan\n"
        "no-imperative\ttavânestan\n"
        "imperative-glide\tšostan\n"
        "transitivity\tneveštan\ttransitive\n"
        "spoken-stem\txâstan\txâ\tخوا\n"
        "spoken-stem\tâmadan\tâ\tآ\n"
        "spoken-stem\tâvardan\târ\tآر\n"
        "spoken-stem\ttavânestan\ttun\tتون\n"
        "spoken-stem\ttarsândan\ttarsun\tترسون\n"
        "spoken-stem\txandândan\txandun\tخندون\n"
        "spoken-stem\tšenidan\tšnow\tشنو\n"
        "spoken-stem\tforuxtan\tfruš\tفروش\n"
        "spoken-past-stem\tâmadan\tumad\tاومد\n"
        "spoken-past-stem\tâvardan\tâvord\tآورد\n"
        "spoken-stem\tandâxtan\tndâz\tنداز\n"
        "spoken-past-stem\tandâxtan\tndâxt\tنداخت\n"
        "spoken-past-stem\ttarsândan\ttarsund\tترسوند\n"
        "spoken-past-stem\txandândan\txandund\tخندوند\n"
        "spoken-imperative\tâmadan\tbiyâ\tبیا\n"
        "spoken-imperative\tšenidan\tbešno\tبشنو\n"
        "spoken-stem\tistâdan\tys\tیس\n"
        "spoken-past-stem\tistâdan\tysâd\tیساد\n"
        "spoken-imperative\tistâdan\tvâysâ\tوایسا\n"
        "spoken-preverb\tistâdan\tvâ\tوا\n"
        "spoken-prefix\tkardan\tbo\n"
        "spoken-prefix\tšenidan\tbe\n"
        "spoken-prefix\tforuxtan\tbe\n"_ba);
    return table;
}

Conjugation conjugationOf(const char16_t *input)
{
    return Conjugation(QString::fromUtf16(input), verbList(), &spellings(), &grammar(),
                       mrk::Registers);
}

constexpr int Imp = mrk::TenseCount; // the imperative's row
constexpr int Sp = int(TenseId::SimplePast);
constexpr int Pi = int(TenseId::PastImperfect);
constexpr int Rp = int(TenseId::ReportedPast);
constexpr int Rpi = int(TenseId::ReportedPastImperfect);
constexpr int Pl = int(TenseId::Pluperfect);
constexpr int Pg = int(TenseId::PastProgressive);
constexpr int Pp = int(TenseId::PresentProgressive);
constexpr int Pf = int(TenseId::PresentFuture);
constexpr int Ps = int(TenseId::PresentSubjunctive);
constexpr int Fs = int(TenseId::FutureSubjunctive);
constexpr auto Aff = Polarity::Affirmative;
constexpr auto Neg = Polarity::Negative;
constexpr auto W = Register::Written;
constexpr auto S = Register::Spoken;

// A cell of a register in both scripts; "—" for a form Persian does not have.
struct Cell
{
    const char16_t *input;
    Register reg;
    int row;
    int person;
    Polarity polarity;
    const char16_t *latin;
    const char16_t *persian;
};

void PrintTo(const Cell &cell, std::ostream *out)
{
    *out << QString::fromUtf16(cell.input).toStdString() << " row " << cell.row << " person "
         << cell.person << " register " << int(cell.reg) << " polarity " << int(cell.polarity);
}

void expectCell(const Cell &cell)
{
    const Conjugation conjugation = conjugationOf(cell.input);
    const FormKey key(cell.row, cell.person, {cell.polarity, Voice::Active, cell.reg});
    if (QString::fromUtf16(cell.latin) == mrk::test::NoFormInFixture) {
        EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
        EXPECT_EQ(conjugation.text(key, Script::Latin), QString());
        return;
    }
    EXPECT_EQ(conjugation.status(key), FormStatus::Formed);
    EXPECT_EQ(conjugation.text(key, Script::Latin), QString::fromUtf16(cell.latin));
    EXPECT_EQ(conjugation.text(key, Script::Persian), QString::fromUtf16(cell.persian));
}

// clang-format off
const Cell CompoundCells[] = {
    {u"estefâde kardan", W, Ps, 4, Aff, u"estefâde konid", u"استفاده کنید"},
    {u"estefâde kardan", W, Imp, 1, Aff, u"estefâde kon", u"استفاده کن"},
    {u"estefâde kardan", W, Imp, 4, Aff, u"estefâde konid", u"استفاده کنید"},
    {u"estefâde kardan", W, Ps, 0, Neg, u"estefâde nakonam", u"استفاده نکنم"},
    {u"estefâde kardan", W, Fs, 0, Aff, u"mixâham estefâde konam", u"می\u200cخواهم استفاده کنم"},
    {u"kâr kardan", W, Ps, 0, Aff, u"kâr konam", u"کار کنم"},
    {u"tamâm šodan", W, Ps, 2, Aff, u"tamâm šavad", u"تمام شود"},
    {u"tamâm šodan", W, Imp, 4, Aff, u"tamâm šavid", u"تمام شوید"},
    // Their formal partners too.
    {u"ersâl namudan", W, Ps, 2, Aff, u"ersâl namâyad", u"ارسال نماید"},
    {u"estefâde namudan", W, Imp, 4, Aff, u"estefâde namâyid", u"استفاده نمایید"},
    {u"montašer gardidan", W, Ps, 2, Aff, u"montašer gardad", u"منتشر گردد"},
    // bâz is a word apart before kardan: the compound's rule holds.
    {u"bâz kardan", W, Ps, 0, Aff, u"bâz konam", u"باز کنم"},
    // A simple verb, the other light verbs and speech keep be-.
    {u"kardan", W, Ps, 0, Aff, u"bekonam", u"بکنم"},
    {u"šodan", W, Ps, 2, Aff, u"bešavad", u"بشود"},
    {u"namudan", W, Ps, 2, Aff, u"benamâyad", u"بنماید"},
    {u"harf zadan", W, Ps, 0, Aff, u"harf bezanam", u"حرف بزنم"},
    {u"tamâs gereftan", W, Imp, 4, Aff, u"tamâs begirid", u"تماس بگیرید"},
    {u"estefâde kardan", S, Ps, 0, Aff, u"estefâde bokonam", u"استفاده بکنم"},
    // The main window keeps its forms.
    {u"estefâde kardan", Register::Window, Ps, 0, Aff, u"estefâde bekonam", u"استفاده بکنم"},
};

const Cell PreverbCells[] = {
    {u"farâ gereftan", W, Ps, 0, Aff, u"farâ begiram", u"فرا بگیرم"},
    {u"farâ gereftan", W, Imp, 1, Aff, u"farâ begir", u"فرا بگیر"},
    {u"foru raftan", W, Ps, 2, Aff, u"foru beravad", u"فرو برود"},
    {u"foru raftan", W, Imp, 1, Aff, u"foru berow", u"فرو برو"},
    {u"farâ gereftan", W, Fs, 2, Aff, u"mixâhad farâ begirad", u"می\u200cخواهد فرا بگیرد"},
    // Joined wherever no be- comes between.
    {u"farâ gereftan", W, Ps, 0, Neg, u"farâ nagiram", u"فرانگیرم"},
    {u"farâ gereftan", W, Sp, 2, Aff, u"farâ gereft", u"فراگرفت"},
    {u"foru raftan", W, Pf, 2, Aff, u"foru miravad", u"فرومی\u200cرود"},
    {u"farâ gereftan", S, Ps, 0, Aff, u"farâ begiram", u"فرا بگیرم"},
    // bâz before another verb is joined and drops be-.
    {u"bâz gaštan", W, Ps, 2, Aff, u"bâz gardad", u"بازگردد"},
};

const Cell OwnVerbCells[] = {
    {u"istâdan", W, Ps, 0, Aff, u"bâystam", u"بایستم"},
    {u"istâdan", W, Ps, 0, Neg, u"nâystam", u"نایستم"},
    {u"istâdan", W, Sp, 0, Neg, u"nâystâdam", u"نایستادم"},
    {u"istâdan", W, Imp, 1, Aff, u"bâyst", u"بایست"},
    {u"istâdan", W, Imp, 4, Neg, u"nâystid", u"نایستید"},
    {u"istâdan", W, Sp, 0, Aff, u"istâdam", u"ایستادم"},
    {u"istâdan", W, Pf, 0, Aff, u"miistam", u"می\u200cایستم"},
    {u"istâdan", W, Pf, 0, Neg, u"nemiistam", u"نمی\u200cایستم"},
    {u"tavânestan", W, Imp, 1, Aff, u"—", u"—"},
    {u"tavânestan", W, Imp, 4, Neg, u"—", u"—"},
    {u"tavânestan", S, Imp, 1, Aff, u"—", u"—"},
    {u"tavânestan", W, Ps, 0, Aff, u"betavânam", u"بتوانم"},
    {u"šostan", W, Imp, 1, Aff, u"bešuy", u"بشوی"},
    {u"šostan", W, Imp, 1, Neg, u"našuy", u"نشوی"},
    {u"šostan", W, Imp, 4, Aff, u"bešuyid", u"بشویید"},
    {u"goftan", W, Imp, 1, Aff, u"begu", u"بگو"},
    {u"budan", S, Pf, 2, Neg, u"nist", u"نیست"},
    {u"budan", S, Pf, 0, Neg, u"nistam", u"نیستم"},
    {u"budan", S, Pf, 2, Aff, u"hast", u"هست"},
};

const Cell SpokenStemCells[] = {
    {u"tarsândan", S, Sp, 0, Aff, u"tarsundam", u"ترسوندم"},
    {u"tarsândan", S, Pf, 0, Aff, u"mitarsunam", u"می\u200cترسونم"},
    {u"xandândan", S, Sp, 0, Aff, u"xandundam", u"خندوندم"},
    {u"xandândan", S, Pi, 2, Neg, u"nemixandund", u"نمی\u200cخندوند"},
    {u"šenidan", S, Pf, 0, Aff, u"mišnavam", u"می\u200cشنوم"},
    {u"šenidan", S, Ps, 0, Aff, u"bešnavam", u"بشنوم"},
    {u"šenidan", S, Imp, 1, Aff, u"bešno", u"بشنو"},
    {u"foruxtan", S, Pf, 0, Aff, u"mifrušam", u"می\u200cفروشم"},
    {u"âvardan", S, Sp, 0, Aff, u"âvordam", u"آوردم"},
    {u"âvardan", S, Pf, 0, Aff, u"miyâram", u"میارم"},
    // andâxtan drops its first vowel after a prefix alone.
    {u"andâxtan", S, Pi, 0, Aff, u"mindâxtam", u"می\u200cنداختم"},
    {u"andâxtan", S, Sp, 0, Neg, u"nandâxtam", u"ننداختم"},
    {u"andâxtan", S, Sp, 0, Aff, u"andâxtam", u"انداختم"},
    {u"andâxtan", S, Pf, 0, Aff, u"mindâzam", u"می\u200cندازم"},
    // Not contracted: the written spelling after mi.
    {u"âmuxtan", S, Pf, 0, Aff, u"miyâmuzam", u"می\u200cآموزم"},
};

// Tehran's vâysâdan for istâdan: vâ- and the stem ysâd, ys, whose y is the glide of the old
// i after vâ- and na- (vâysâdam, vânaysâdam) and is lost after mi- (vâmisâdam, vâmisam);
// vâ- takes the place of be- (vâysam, vâysâ).
const Cell SpokenIstadanCells[] = {
    {u"istâdan", S, Sp, 0, Aff, u"vâysâdam", u"وایسادم"},
    {u"istâdan", S, Sp, 1, Aff, u"vâysâdi", u"وایسادی"},
    {u"istâdan", S, Sp, 2, Aff, u"vâysâd", u"وایساد"},
    {u"istâdan", S, Sp, 5, Aff, u"vâysâdan", u"وایسادن"},
    {u"istâdan", S, Sp, 0, Neg, u"vânaysâdam", u"وانیسادم"},
    {u"istâdan", S, Sp, 2, Neg, u"vânaysâd", u"وانیساد"},
    {u"istâdan", S, Pi, 0, Aff, u"vâmisâdam", u"وامی\u200cسادم"},
    {u"istâdan", S, Pi, 0, Neg, u"vânemisâdam", u"وانمی\u200cسادم"},
    {u"istâdan", S, Pf, 0, Aff, u"vâmisam", u"وامی\u200cسم"},
    {u"istâdan", S, Pf, 1, Aff, u"vâmisi", u"وامی\u200cسی"},
    {u"istâdan", S, Pf, 2, Aff, u"vâmise", u"وامی\u200cسه"},
    {u"istâdan", S, Pf, 3, Aff, u"vâmisim", u"وامی\u200cسیم"},
    {u"istâdan", S, Pf, 4, Aff, u"vâmisin", u"وامی\u200cسین"},
    {u"istâdan", S, Pf, 5, Aff, u"vâmisan", u"وامی\u200cسن"},
    {u"istâdan", S, Pf, 0, Neg, u"vânemisam", u"وانمی\u200cسم"},
    {u"istâdan", S, Pf, 2, Neg, u"vânemise", u"وانمی\u200cسه"},
    {u"istâdan", S, Ps, 0, Aff, u"vâysam", u"وایسم"},
    {u"istâdan", S, Ps, 2, Aff, u"vâyse", u"وایسه"},
    {u"istâdan", S, Ps, 0, Neg, u"vânaysam", u"وانیسم"},
    {u"istâdan", S, Imp, 1, Aff, u"vâysâ", u"وایسا"},
    {u"istâdan", S, Imp, 4, Aff, u"vâysin", u"وایسین"},
    {u"istâdan", S, Imp, 1, Neg, u"vânaysâ", u"وانیسا"},
    {u"istâdan", S, Imp, 4, Neg, u"vânaysin", u"وانیسین"},
    // The perfect and the pluperfect on the spoken past; the 3rd singular is the participle.
    {u"istâdan", S, Rp, 0, Aff, u"vâysâdam", u"وایسادم"},
    {u"istâdan", S, Rp, 2, Aff, u"vâysâde", u"وایساده"},
    {u"istâdan", S, Rp, 2, Neg, u"vânaysâde", u"وانیساده"},
    {u"istâdan", S, Rpi, 2, Aff, u"vâmisâde", u"وامی\u200cساده"},
    {u"istâdan", S, Pl, 0, Aff, u"vâysâde budam", u"وایساده بودم"},
    // The progressives with dâštan, the future subjunctive with xâstan.
    {u"istâdan", S, Pp, 0, Aff, u"dâram vâmisam", u"دارم وامی\u200cسم"},
    {u"istâdan", S, Pg, 2, Aff, u"dâšt vâmisâd", u"داشت وامی\u200cساد"},
    {u"istâdan", S, Fs, 0, Aff, u"mixâm vâysam", u"می\u200cخوام وایسم"},
    {u"istâdan", S, Fs, 0, Neg, u"nemixâm vâysam", u"نمی\u200cخوام وایسم"},
    // The written register and the main window keep their own.
    {u"istâdan", W, Pi, 0, Aff, u"miistâdam", u"می\u200cایستادم"},
    {u"istâdan", Register::Window, Sp, 0, Aff, u"istâdam", u"ایستادم"},
};

const Cell SpokenEndingCells[] = {
    {u"xâstan", S, Pf, 0, Aff, u"mixâm", u"می\u200cخوام"},
    {u"xâstan", S, Pf, 3, Aff, u"mixâim", u"می\u200cخوایم"},
    {u"xâstan", S, Pf, 4, Aff, u"mixâin", u"می\u200cخواین"},
    {u"xâstan", S, Pf, 4, Neg, u"nemixâin", u"نمی\u200cخواین"},
    {u"âmadan", S, Pf, 3, Aff, u"miyâim", u"میایم"},
    {u"âmadan", S, Ps, 4, Aff, u"biyâin", u"بیاین"},
    {u"âmadan", S, Imp, 4, Aff, u"biyâin", u"بیاین"},
    {u"âmadan", S, Imp, 4, Neg, u"nayâin", u"نیاین"},
};

const Cell IStemCells[] = {
    {u"geristan", W, Imp, 1, Aff, u"begeri", u"بگری"},
    {u"geristan", W, Imp, 1, Neg, u"nageri", u"نگری"},
    {u"geristan", W, Imp, 4, Aff, u"begeryid", u"بگریید"},
    {u"geristan", W, Pf, 0, Aff, u"migeryam", u"می\u200cگریم"},
};
// clang-format on

class CompoundOfKardanOrShodan : public testing::TestWithParam<Cell>
{};
TEST_P(CompoundOfKardanOrShodan, TakesNoBeInFormalProse)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, CompoundOfKardanOrShodan, testing::ValuesIn(CompoundCells));

class FaraAndForu : public testing::TestWithParam<Cell>
{};
TEST_P(FaraAndForu, KeepBeWithTheFormWrittenApart)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, FaraAndForu, testing::ValuesIn(PreverbCells));

class VerbOfItsOwn : public testing::TestWithParam<Cell>
{};
TEST_P(VerbOfItsOwn, IsWrittenAsTheGrammarsHaveIt)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, VerbOfItsOwn, testing::ValuesIn(OwnVerbCells));

class SpokenStem : public testing::TestWithParam<Cell>
{};
TEST_P(SpokenStem, IsSaidAndWrittenAsTehranSaysIt)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, SpokenStem, testing::ValuesIn(SpokenStemCells));

class SpokenIstadan : public testing::TestWithParam<Cell>
{};
TEST_P(SpokenIstadan, IsTehransVaysadan)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, SpokenIstadan, testing::ValuesIn(SpokenIstadanCells));

TEST(SpokenIstadan, IsNamedAsTyped)
{
    EXPECT_EQ(conjugationOf(u"istâdan").verb(Register::Spoken), u"istâdan"_s);
}

class SpokenEndingAfterA : public testing::TestWithParam<Cell>
{};
TEST_P(SpokenEndingAfterA, KeepsThePluralsVowel)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, SpokenEndingAfterA, testing::ValuesIn(SpokenEndingCells));

class ImperativeOfAnIStem : public testing::TestWithParam<Cell>
{};
TEST_P(ImperativeOfAnIStem, EndsInI)
{
    expectCell(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, ImperativeOfAnIStem, testing::ValuesIn(IStemCells));

TEST(ImperativeOfAnIStem, StaysAsTheMainWindowHasIt)
{
    const Conjugation conjugation = conjugationOf(u"geristan");
    EXPECT_EQ(conjugation.text(FormKey(Imp, 1, {Aff, Voice::Active, Register::Window})),
              u"begery"_s);
}

// What the Forms window's note says beside a cell.
TEST(RegisterNotes, NameTheVariantAndWhyAFormIsMissing)
{
    const struct
    {
        const char16_t *input;
        int row;
        int person;
        Polarity polarity;
        const char16_t *note;
    } cases[] = {
        {u"estefâde kardan", Ps, 0, Aff,
         u"The everyday variant is estefâde bekonam (استفاده بکنم), with be-, which the main "
         u"window shows."},
        {u"estefâde kardan", Imp, 4, Aff,
         u"The everyday variant is estefâde bekonid (استفاده بکنید), with be-, which the main "
         u"window shows."},
        {u"tamâm šodan", Ps, 2, Aff,
         u"The everyday variant is tamâm bešavad (تمام بشود), with be-, which the main window "
         u"shows."},
        {u"farâ gereftan", Ps, 0, Aff,
         u"The literary form is farâ giram (فراگیرم), without be-. The main window shows "
         u"فرابگیرم, joined."},
        {u"foru raftan", Imp, 1, Aff,
         u"The literary form is foru row (فرورو), without be-. The main window shows فروبرو, "
         u"joined."},
        {u"tavânestan", Imp, 1, Aff, u"tavânestan is a modal: it has no imperative."},
        {u"istâdan", Ps, 0, Aff,
         u"The main window shows beistam, spelt from its sound, where Persian writes با and نا "
         u"before the stem."},
        {u"šostan", Imp, 1, Aff,
         u"The main window shows bešu, without the glide, which reads as the imperative of "
         u"another verb."},
        // No variant to name: a negative, a simple verb.
        {u"estefâde kardan", Ps, 0, Neg, u""},
        {u"harf zadan", Ps, 0, Aff, u""},
    };
    for (const auto &c : cases) {
        const Conjugation conjugation = conjugationOf(c.input);
        const FormKey key(c.row, c.person, {c.polarity, Voice::Active, Register::Written});
        QString note = conjugation.note(key);
        // A cell that differs from the main window's says so after a form of its own.
        if (QString::fromUtf16(c.note).isEmpty())
            note = note.startsWith(u"The main window shows"_s) ? QString() : note;
        EXPECT_EQ(note, QString::fromUtf16(c.note)) << QString::fromUtf16(c.input).toStdString();
    }
    const Conjugation spoken = conjugationOf(u"tavânestan");
    EXPECT_EQ(spoken.note(FormKey(Imp, 1, {Aff, Voice::Active, S})),
              u"tavânestan is a modal: it has no imperative."_s);
}

// How a register's forms are said.
TEST(RegisterSounds, FollowTheStressAndSyllablesOfPersian)
{
    const struct
    {
        const char16_t *input;
        Register reg;
        Voice voice;
        int row;
        int person;
        Polarity polarity;
        const char16_t *ipa;
    } cases[] = {
        // The passive's participle takes the stress, as a compound's word does; the
        // negation still takes it first.
        {u"neveštan", W, Voice::Passive, Pf, 2, Aff, u"neveʃˈte miʃævæd"},
        {u"neveštan", W, Voice::Passive, Sp, 2, Aff, u"neveʃˈte ʃod"},
        {u"neveštan", W, Voice::Passive, Pf, 2, Neg, u"neveʃte ˈnemiʃævæd"},
        {u"neveštan", S, Voice::Passive, Pf, 2, Aff, u"neveʃˈte miʃe"},
        // A glide or a glottal stop between two vowels.
        {u"âmadan", W, Voice::Active, Pi, 0, Aff, u"ˈmijɒmædæm"},
        {u"raftan", W, Voice::Active, Rp, 0, Aff, u"ɾæfˈteʔæm"},
        {u"raftan", W, Voice::Active, Rp, 4, Aff, u"ɾæfˈteʔid"},
        {u"raftan", W, Voice::Active, Rp, 2, Aff, u"ɾæfˈte æst"},
        {u"istâdan", W, Voice::Active, Pf, 0, Aff, u"ˈmiʔistæm"},
        {u"xâstan", S, Voice::Active, Pf, 3, Aff, u"ˈmixɒjim"},
        {u"âmadan", S, Voice::Active, Imp, 4, Aff, u"ˈbijɒjin"},
        // vâysâdan: the preverb takes the stress, the negation before it.
        {u"istâdan", S, Voice::Active, Sp, 0, Aff, u"ˈvɒjsɒdæm"},
        {u"istâdan", S, Voice::Active, Pf, 0, Aff, u"ˈvɒmisæm"},
        {u"istâdan", S, Voice::Active, Sp, 0, Neg, u"vɒˈnæjsɒdæm"},
        {u"istâdan", S, Voice::Active, Pi, 0, Neg, u"vɒˈnemisɒdæm"},
        {u"istâdan", S, Voice::Active, Imp, 1, Aff, u"ˈvɒjsɒ"},
        {u"istâdan", S, Voice::Active, Imp, 1, Neg, u"vɒˈnæjsɒ"},
        // be- before a stem whose vowel is o is bo-.
        {u"kardan", W, Voice::Active, Imp, 1, Aff, u"ˈbokon"},
        {u"kardan", W, Voice::Active, Ps, 0, Aff, u"ˈbokonæm"},
        {u"raftan", W, Voice::Active, Imp, 1, Aff, u"ˈboɾow"},
        {u"raftan", W, Voice::Active, Ps, 0, Aff, u"ˈbeɾævæm"},
        {u"raftan", W, Voice::Active, Imp, 4, Aff, u"ˈbeɾævid"},
        // The main window says its forms as it did.
        {u"raftan", Register::Window, Voice::Active, Rp, 0, Aff, u"ɾæfˈteæm"},
        {u"kardan", Register::Window, Voice::Active, Imp, 1, Aff, u"ˈbekon"},
    };
    for (const auto &c : cases) {
        const Conjugation conjugation = conjugationOf(c.input);
        const mrk::Pronunciation said(conjugation);
        const FormKey key(c.row, c.person, {c.polarity, c.voice, c.reg});
        EXPECT_EQ(said.ipa(key), QString::fromUtf16(c.ipa))
            << QString::fromUtf16(c.input).toStdString() << " row " << c.row;
        // The table's IPA, the one the audio is made from, says the same.
        if (c.row != Imp) {
            mrk::ConjugationGrid grid;
            said.fill(grid, key.table);
            EXPECT_EQ(grid.cell(c.row, c.person), QString::fromUtf16(c.ipa));
        }
    }
}

} // namespace
