#!/usr/bin/env python3
"""Writes verblist.csv, the verb list that ships beside the program, spelling.txt, the
Persian spelling of its verbs and of the words typed before them, and grammar.txt, what
the written and spoken registers and the passive do from verb to verb, from the tables
below.

    python3 data/make_verblist.py           # rewrite the three files in data/
    python3 data/make_verblist.py --check   # exit 1 when one is not what the tables give,
                                            # or lexicon.txt is faulty (see lexicon_faults)
    python3 data/make_verblist.py --counts TREEBANK.conllu   # rank the lexicon's verbs

The files ship and stay committed; edit the tables here, run the script, and commit all
four. The tables are also the place to read what an entry means: each row of the verb
table is

    infinitive   Persian infinitive   stored present stem   Persian present stem
    transitivity   meaning

each row of the whole input table the same for a verb typed with the words before it
(bar xâstan), each row of the word table a word typed before a verb (dust in dust dâštan,
bar in bar gaštan) and its Persian spelling, and the grammar tables after them say what
their lines of grammar.txt mean; its header describes each kind of line.

How a stem is stored, so that the program's stem rules give the right one:
  - a present stem in -av is stored with "ow": raftan row (rav), šodan šow (šav);
  - a stem that ends in u or â is stored without the glide y, which the program adds:
    goftan gu (guy), âmadan â (ây), farmudan farmâ (farmây), pâyidan pâ (pây);
  - any other stem is stored as it is used, a final y included: zistan ziy (miziyam);
  - budan bâš and dâštan dâr: the program leaves out "be" (and, for dâštan alone, "mi")
    with exactly these stems.

A verb that learners meet with two vowels, the older or colloquial one and the one of
standard modern Iranian Persian, has an entry for each, so that either spelling is found:
kuštan and koštan, rasidan and residan, šemordan and šomordan, âvardan and âvordan.

What stays out:
  - verbs with a prefix written as one word (bargaštan, dargozaštan, vâdâštan): they are
    typed with a space (bar gaštan) and conjugated through the simple verb; an entry
    would put "mi" before the prefix;
  - a second verb with the same infinitive (xâstan "to rise", stem xiz): only the first
    entry for an infinitive is ever found, so a second one could only mislead. The
    whole input table lists it with the words it comes with (bar xâstan), which the
    window never looks up: it reads bar xâstan as bar before xâstan;
  - defective verbs with a 3rd person alone (bâyestan, šâyestan, hastan): an entry would
    show five persons that Persian does not have;
  - causatives in -ânidan: the program derives their stem by rule (xâbânidan: xâbân).
    Entries for -ândan verbs, which the program derives too, are harmless and listed, so
    that the file names the common ones.

Spelling: a â e i o u for the vowels, ey and ow for the diphthongs, x for خ, š for ش,
ž for ژ, ch for چ, q for ق and غ, ' for ع and ء, j for ج, y and v for the consonants.

Persian spelling, which the Latin cannot give by rule (t is ت or ط, s is س ص or ث, z is
ز ذ ض or ظ, h is ه or ح, xâ is sometimes خوا): the standard modern orthography, with ی and
ک (never the Arabic ي and ك), in NFC, and a ZWNJ only inside a word where the orthography
has one (بی‌خبر). The Persian infinitive ends in ن, and its past stem is the infinitive
less that ن (کردن: کرد). The Persian present stem is written as the Latin one is stored:
without the glide ی after a final vowel (گو, آ, فرما, not گوی, آی, فرمای) and with و for
ow (رو, شو).
"""

import re
import sys
import unicodedata
from pathlib import Path

# infinitive, Persian infinitive, stored present stem, Persian present stem, transitivity,
# meaning. Transitivity, from the meaning: tr takes a direct object and has a passive
# (neveštan: nevešte šod), in takes none and has no passive (raftan), both is used either
# way (šekastan: the glass broke, he broke the glass) and has a passive.
VERBS = """
afgandan      افگندن      afgan     افگن      tr    to throw, to cast
afkandan      افکندن      afkan     افکن      tr    to throw, to cast
afrâštan      افراشتن     afrâz     افراز     tr    to raise, to hoist
afrâxtan      افراختن     afrâz     افراز     tr    to raise, to hoist
afruxtan      افروختن     afruz     افروز     tr    to kindle, to light
afsordan      افسردن      afsor     افسر      in    to freeze, to wither
afšândan      افشاندن     afšân     افشان     tr    to scatter, to sprinkle
afšordan      افشردن      afšâr     افشار     tr    to press, to squeeze
afzudan       افزودن      afzâ      افزا      tr    to add, to increase
anbâštan      انباشتن     anbâr     انبار     tr    to heap up, to fill
andâxtan      انداختن     andâz     انداز     tr    to throw
andišidan     اندیشیدن    andiš     اندیش     in    to think, to ponder
andudan       اندودن      andâ      اندا      tr    to coat, to plaster
anduxtan      اندوختن     anduz     اندوز     tr    to save up, to gather
angixtan      انگیختن     angiz     انگیز     tr    to stir up, to arouse
anjâmidan     انجامیدن    anjâm     انجام     in    to lead to, to end in
arzidan       ارزیدن      arz       ارز       in    to be worth
âfaridan      آفریدن      âfarin    آفرین     tr    to create
âgandan       آگندن       âgan      آگن       tr    to fill, to stuff
âgâhândan     آگاهاندن    âgâhân    آگاهان    tr    to inform
âhanjidan     آهنجیدن     âhanj     آهنج      tr    to draw (a sword)
âhixtan       آهیختن      âhanj     آهنج      tr    to draw (a sword)
âkandan       آکندن       âkan      آکن       tr    to fill, to stuff
âludan        آلودن       âlâ       آلا       tr    to soil, to pollute
âmadan        آمدن        â         آ         in    to come
âmâsidan      آماسیدن     âmâs      آماس      in    to swell
âmixtan       آمیختن      âmiz      آمیز      both  to mix, to mingle
âmorzidan     آمرزیدن     âmorz     آمرز      tr    to forgive (of God)
âmuxtan       آموختن      âmuz      آموز      tr    to learn, to teach
âqâzidan      آغازیدن     âqâz      آغاز      both  to begin
ârâmidan      آرامیدن     ârâm      آرام      in    to rest, to calm down
ârâstan       آراستن      ârâ       آرا       tr    to adorn, to arrange
ârmidan       آرمیدن      ârm       آرم       in    to rest, to repose
âsâyidan      آساییدن     âsâ       آسا       in    to rest
âsudan        آسودن       âsâ       آسا       in    to rest
âšâmidan      آشامیدن     âšâm      آشام      tr    to drink
âšoftan       آشفتن       âšub      آشوب      both  to disturb, to be upset
âšubidan      آشوبیدن     âšub      آشوب      in    to be agitated
âvardan       آوردن       âvar      آور       tr    to bring
âvixtan       آویختن      âviz      آویز      both  to hang
âvordan       آوردن       âvar      آور       tr    to bring
âzmudan       آزمودن      âzmâ      آزما      tr    to test, to try
âzordan       آزردن       âzâr      آزار      tr    to hurt, to offend
bal'idan      بلعیدن      bal'      بلع       tr    to swallow
bastan        بستن        band      بند       tr    to tie, to close
baxšidan      بخشیدن      baxš      بخش       tr    to give, to forgive
baxšudan      بخشودن      baxšâ     بخشا      tr    to forgive, to pardon
bâftan        بافتن       bâf       باف       tr    to weave, to knit
bâlândan      بالاندن     bâlân     بالان     tr    to make grow
bâlidan       بالیدن      bâl       بال       in    to grow, to take pride
bârândan      باراندن     bârân     باران     tr    to make rain, to shower
bâridan       باریدن      bâr       بار       in    to rain
bâxtan        باختن       bâz       باز       tr    to lose (a game)
bixtan        بیختن       biz       بیز       tr    to sift
bordan        بردن        bar       بر        tr    to carry, to take away
boridan       بریدن       bor       بر        tr    to cut
budan         بودن        bâš       باش       in    to be
busidan       بوسیدن      bus       بوس       tr    to kiss
buyidan       بوییدن      bu        بو        tr    to smell, to sniff
chakândan     چکاندن      chakân    چکان      tr    to pull (a trigger), to drip
chakidan      چکیدن       chak      چک        in    to drip
chamidan      چمیدن       cham      چم        in    to strut
chapândan     چپاندن      chapân    چپان      tr    to cram in
chapidan      چپیدن       chap      چپ        in    to cram in
charândan     چراندن      charân    چران      tr    to graze (a flock)
charbidan     چربیدن      charb     چرب       in    to outweigh, to prevail
charidan      چریدن       char      چر        both  to graze
charxândan    چرخاندن     charxân   چرخان     tr    to turn, to spin
charxidan     چرخیدن      charx     چرخ       in    to turn, to revolve
chasbândan    چسباندن     chasbân   چسبان     tr    to stick, to glue
chasbidan     چسبیدن      chasb     چسب       in    to stick, to adhere
chaspidan     چسپیدن      chasp     چسپ       in    to stick, to adhere
chašândan     چشاندن      chašân    چشان      tr    to let taste
chašidan      چشیدن       chaš      چش        tr    to taste
châpidan      چاپیدن      châp      چاپ       tr    to plunder
châyidan      چاییدن      châ       چا        in    to catch a cold
chekândan     چکاندن      chekân    چکان      tr    to pull (a trigger), to drip
chekidan      چکیدن       chek      چک        in    to drip
chelândan     چلاندن      chelân    چلان      tr    to wring, to squeeze
chidan        چیدن        chin      چین       tr    to pick, to arrange
damândan      دماندن      damân     دمان      tr    to make sprout, to blow into
damidan       دمیدن       dam       دم        in    to blow, to breathe
daridan       دریدن       dar       در        tr    to tear
davândan      دواندن      davân     دوان      tr    to make run
davidan       دویدن       dow       دو        in    to run
dâdan         دادن        deh       ده        tr    to give
dânestan      دانستن      dân       دان       tr    to know
dâštan        داشتن       dâr       دار       tr    to have
derafšidan    درفشیدن     derafš    درفش      in    to glitter
deravidan     درویدن      derow     درو       tr    to reap, to mow
deraxšidan    درخشیدن     deraxš    درخش      in    to shine
didan         دیدن        bin       بین       tr    to see
dozdidan      دزدیدن      dozd      دزد       tr    to steal
dušidan       دوشیدن      duš       دوش       tr    to milk
duxtan        دوختن       duz       دوز       tr    to sew
engâštan      انگاشتن     engâr     انگار     tr    to suppose, to imagine
fahmândan     فهماندن     fahmân    فهمان     tr    to make understand
fahmidan      فهمیدن      fahm      فهم       tr    to understand
farâmušidan   فراموشیدن   farâmuš   فراموش    tr    to forget
farhixtan     فرهیختن     farhanj   فرهنج     tr    to educate, to refine
fariftan      فریفتن      farib     فریب      tr    to deceive
farmudan      فرمودن      farmâ     فرما      tr    to command, to deign
farsudan      فرسودن      farsâ     فرسا      both  to wear out
ferestâdan    فرستادن     ferest    فرست      tr    to send
fešândan      فشاندن      fešân     فشان      tr    to scatter, to sprinkle
fešordan      فشردن       fešâr     فشار      tr    to press, to squeeze
foruxtan      فروختن      foruš     فروش      tr    to sell
gandidan      گندیدن      gand      گند       in    to rot
gardândan     گرداندن     gardân    گردان     tr    to turn, to manage
gardidan      گردیدن      gard      گرد       in    to turn, to become, to stroll
gaštan        گشتن        gard      گرد       both  to turn, to become, to wander
gazidan       گزیدن       gaz       گز        tr    to bite, to sting
geravidan     گرویدن      gerow     گرو       in    to incline to, to convert
gerâyidan     گراییدن     gerâ      گرا       in    to incline, to tend
gereftan      گرفتن       gir       گیر       tr    to take, to get
geristan      گریستن      gery      گری       in    to weep
geryândan     گریاندن     geryân    گریان     tr    to make cry
godâxtan      گداختن      godâz     گداز      both  to melt
goftan        گفتن        gu        گو        tr    to say
gomârdan      گماردن      gomâr     گمار      tr    to appoint, to assign
gomâštan      گماشتن      gomâr     گمار      tr    to appoint
gonjândan     گنجاندن     gonjân    گنجان     tr    to fit in, to include
gonjidan      گنجیدن      gonj      گنج       in    to fit, to be contained
gorixtan      گریختن      goriz     گریز      in    to flee
gorizândan    گریزاندن    gorizân   گریزان    tr    to put to flight
gosastan      گسستن       gosal     گسل       both  to break off, to sever
gosixtan      گسیختن      gosal     گسل       both  to break off, to tear apart
gostardan     گستردن      gostar    گستر      tr    to spread
gošâdan       گشادن       gošâ      گشا       tr    to open
gošudan       گشودن       gošâ      گشا       tr    to open
gozarândan    گذراندن     gozarân   گذران     tr    to spend (time), to pass
gozaštan      گذشتن       gozar     گذر       in    to pass
gozârdan      گزاردن      gozâr     گزار      tr    to perform, to pay (thanks)
gozâštan      گذاشتن      gozâr     گذار      tr    to put, to let
gozidan       گزیدن       gozin     گزین      tr    to choose
guzidan       گوزیدن      guz       گوز       in    to break wind
harâsândan    هراساندن    harâsân   هراسان    tr    to frighten
harâsidan     هراسیدن     harâs     هراس      in    to fear
heštan        هشتن        hel       هل        tr    to leave, to let
istâdan       ایستادن     ist       ایست      in    to stand, to stop
jahândan      جهاندن      jahân     جهان      tr    to make jump
jahidan       جهیدن       jah       جه        in    to jump
jangidan      جنگیدن      jang      جنگ       in    to fight
jastan        جستن        jah       جه        in    to jump, to leap
javidan       جویدن       jow       جو        tr    to chew
jombidan      جنبیدن      jomb      جنب       in    to move, to stir
jonbândan     جنباندن     jonbân    جنبان     tr    to move, to shake
jonbidan      جنبیدن      jonb      جنب       in    to move, to stir
jostan        جستن        ju        جو        tr    to seek, to search
jušândan      جوشاندن     jušân     جوشان     tr    to boil
jušidan       جوشیدن      juš       جوش       in    to boil
juyidan       جوییدن      ju        جو        tr    to seek, to search
kafidan       کفیدن       kaf       کف        in    to split, to crack
kandan        کندن        kan       کن        tr    to dig, to pull out
kapidan       کپیدن       kap       کپ        in    to hole up, to lie down to sleep
kardan        کردن        kon       کن        tr    to do, to make
kâftan        کافتن       kâf       کاف       tr    to split, to cleave
kâhidan       کاهیدن      kâh       کاه       in    to decrease, to diminish
kâstan        کاستن       kâh       کاه       both  to decrease, to diminish
kâštan        کاشتن       kâr       کار       tr    to sow, to plant
kâvidan       کاویدن      kâv       کاو       tr    to dig, to explore
kešândan      کشاندن      kešân     کشان      tr    to drag, to draw along
kešidan       کشیدن       keš       کش        tr    to pull, to draw, to smoke
keštan        کشتن        kâr       کار       tr    to sow, to plant
koštan        کشتن        koš       کش        tr    to kill
kubidan       کوبیدن      kub       کوب       tr    to pound, to beat
kuchândan     کوچاندن     kuchân    کوچان     tr    to move (people), to relocate
kuchidan      کوچیدن      kuch      کوچ       in    to migrate
kuftan        کوفتن       kub       کوب       tr    to pound, to beat
kušidan       کوشیدن      kuš       کوش       in    to strive, to try
kuštan        کشتن        koš       کش        tr    to kill
lamidan       لمیدن       lam       لم        in    to recline, to lounge
langidan      لنگیدن      lang      لنگ       in    to limp
laqzândan     لغزاندن     laqzân    لغزان     tr    to make slip
laqzidan      لغزیدن      laqz      لغز       in    to slip, to slide
larzândan     لرزاندن     larzân    لرزان     tr    to shake, to make tremble
larzidan      لرزیدن      larz      لرز       in    to tremble, to shake
lâfidan       لافیدن      lâf       لاف       in    to boast
lisidan       لیسیدن      lis       لیس       tr    to lick
lulidan       لولیدن      lul       لول       in    to wriggle, to writhe
mâlidan       مالیدن      mâl       مال       tr    to rub
mândan        ماندن       mân       مان       in    to stay, to remain
mânestan      مانستن      mân       مان       in    to resemble
mâsidan       ماسیدن      mâs       ماس       in    to curdle, to set
mekidan       مکیدن       mek       مک        tr    to suck
mirândan      میراندن     mirân     میران     tr    to kill, to deaden
mordan        مردن        mir       میر       in    to die
muyidan       موییدن      mu        مو        in    to mourn, to lament
nahâdan       نهادن       neh       نه        tr    to put, to place
nahibidan     نهیبیدن     nahib     نهیب      tr    to shout at, to scare
namudan       نمودن       namâ      نما       both  to show, to do, to seem
navardidan    نوردیدن     navard    نورد      tr    to travel through, to roll up
navâxtan      نواختن      navâz     نواز      tr    to play (an instrument), to caress
nâlidan       نالیدن      nâl       نال       in    to moan, to lament
nâmidan       نامیدن      nâm       نام       tr    to name, to call
nâzidan       نازیدن      nâz       ناز       in    to take pride
negaristan    نگریستن     negar     نگر       in    to look, to regard
negâštan      نگاشتن      negâr     نگار      tr    to write, to paint
nehâdan       نهادن       neh       نه        tr    to put, to place
nekuhidan     نکوهیدن     nekuh     نکوه      tr    to blame, to reproach
nemudan       نمودن       namâ      نما       both  to show, to do, to seem
nešastan      نشستن       nešin     نشین      in    to sit
nešândan      نشاندن      nešân     نشان      tr    to seat, to plant
neveštan      نوشتن       nevis     نویس      tr    to write
niyušidan     نیوشیدن     niyuš     نیوش      tr    to listen
nušândan      نوشاندن     nušân     نوشان     tr    to give to drink
nušidan       نوشیدن      nuš       نوش       tr    to drink
oftâdan       افتادن      oft       افت       in    to fall
parastidan    پرستیدن     parast    پرست      tr    to worship
parâkandan    پراکندن     parâkan   پراکن     tr    to scatter, to disperse
parândan      پراندن      parân     پران      tr    to make fly, to scare off
pardâxtan     پرداختن     pardâz    پرداز     both  to pay, to deal with
parhixtan     پرهیختن     parhiz    پرهیز     in    to abstain, to avoid
parhizidan    پرهیزیدن    parhiz    پرهیز     in    to abstain, to avoid
paridan       پریدن       par       پر        in    to fly, to jump
parišidan     پریشیدن     pariš     پریش      in    to scatter, to be troubled
parvardan     پروردن      parvar    پرور      tr    to raise, to nurture
parvaridan    پروریدن     parvar    پرور      tr    to raise, to nurture
pasandidan    پسندیدن     pasand    پسند      tr    to like, to approve
paziroftan    پذیرفتن     pazir     پذیر      tr    to accept
pažmordan     پژمردن      pažmor    پژمر      in    to wither, to fade
pažuhidan     پژوهیدن     pažuh     پژوه      tr    to research, to investigate
pâlâyidan     پالاییدن    pâlâ      پالا      tr    to filter, to refine
pâludan       پالودن      pâlâ      پالا      tr    to filter, to purify
pâšidan       پاشیدن      pâš       پاش       both  to scatter, to spray
pâyidan       پاییدن      pâ        پا        both  to watch, to guard, to last
pelekidan     پلکیدن      pelek     پلک       in    to hang about, to loiter
pendâštan     پنداشتن     pendâr    پندار     tr    to suppose, to think
peymudan      پیمودن      peymâ     پیما      tr    to measure, to traverse
peyvastan     پیوستن      peyvand   پیوند     in    to join
pichândan     پیچاندن     pichân    پیچان     tr    to twist, to wrap
pichidan      پیچیدن      pich      پیچ       both  to twist, to turn
pirâstan      پیراستن     pirâ      پیرا      tr    to trim, to adorn
pokidan       پکیدن       pok       پک        in    to burst, to split (with laughter)
porsidan      پرسیدن      pors      پرس       tr    to ask
poxtan        پختن        paz       پز        both  to cook
pusândan      پوساندن     pusân     پوسان     tr    to let rot
pusidan       پوسیدن      pus       پوس       in    to rot, to decay
pušândan      پوشاندن     pušân     پوشان     tr    to cover, to dress
pušidan       پوشیدن      puš       پوش       tr    to wear, to put on
puyidan       پوییدن      pu        پو        in    to run, to roam
qaltândan     غلتاندن     qaltân    غلتان     tr    to roll
qaltidan      غلتیدن      qalt      غلت       in    to roll
qâpidan       قاپیدن      qâp       قاپ       tr    to snatch
qeltândan     غلتاندن     qeltân    غلتان     tr    to roll
qeltidan      غلتیدن      qelt      غلت       in    to roll
qonudan       غنودن       qonow     غنو       in    to doze, to rest
qorridan      غریدن       qorr      غر        in    to roar, to growl
raftan        رفتن        row       رو        in    to go
rahândan      رهاندن      rahân     رهان      tr    to free, to rescue
rahidan       رهیدن       rah       ره        in    to escape, to be freed
ramândan      رماندن      ramân     رمان      tr    to scare away
ramidan       رمیدن       ram       رم        in    to shy, to take fright
ranjândan     رنجاندن     ranjân    رنجان     tr    to offend, to hurt
ranjidan      رنجیدن      ranj      رنج       in    to be offended, to suffer
raqsândan     رقصاندن     raqsân    رقصان     tr    to make dance
raqsidan      رقصیدن      raqs      رقص       in    to dance
rasândan      رساندن      rasân     رسان      tr    to deliver, to bring to
rasidan       رسیدن       ras       رس        in    to arrive, to reach
rastan        رستن        rah       ره        in    to escape, to be saved
raxšidan      رخشیدن      raxš      رخش       in    to shine, to sparkle
razmidan      رزمیدن      razm      رزم       in    to fight, to do battle
rândan        راندن       rân       ران       both  to drive
resândan      رساندن      resân     رسان      tr    to deliver, to bring to
residan       رسیدن       res       رس        in    to arrive, to reach
reštan        رشتن        ris       ریس       tr    to spin (thread)
risidan       ریسیدن      ris       ریس       tr    to spin (thread)
rixtan        ریختن       riz       ریز       both  to pour, to spill
robudan       ربودن       robâ      ربا       tr    to snatch, to kidnap
roftan        روفتن       rub       روب       tr    to sweep
rombidan      رمبیدن      romb      رمب       in    to collapse, to cave in
rostan        رستن        ru        رو        in    to grow, to sprout
rubidan       روبیدن      rub       روب       tr    to sweep
ruftan        روفتن       rub       روب       tr    to sweep
ruyândan      رویاندن     ruyân     رویان     tr    to grow (plants)
ruyidan       روییدن      ru        رو        in    to grow, to sprout
sanjidan      سنجیدن      sanj      سنج       tr    to weigh, to measure
sarâyidan     سراییدن     sarâ      سرا       tr    to sing, to compose
sâbidan       سابیدن      sâb       ساب       tr    to rub, to grate
sâxtan        ساختن       sâz       ساز       both  to build, to make
sâyidan       ساییدن      sâ        سا        tr    to rub, to grind
sepordan      سپردن       sepâr     سپار      tr    to entrust, to hand over
sereštan      سرشتن       sereš     سرش       tr    to knead, to mould
setadan       ستدن        setân     ستان      tr    to take, to seize
setândan      ستاندن      setân     ستان      tr    to take, to seize
setizidan     ستیزیدن     setiz     ستیز      in    to quarrel, to fight
setudan       ستودن       setâ      ستا       tr    to praise
sezidan       سزیدن       sez       سز        in    to befit, to deserve
softan        سفتن        sonb      سنب       tr    to pierce, to bore
sorândan      سراندن      sorân     سران      tr    to slide, to push along
sorâyidan     سراییدن     sorâ      سرا       tr    to sing, to compose
sorfidan      سرفیدن      sorf      سرف       in    to cough
soridan       سریدن       sor       سر        in    to slide, to slip
sorudan       سرودن       sorâ      سرا       tr    to compose, to sing
sotudan       ستودن       setâ      ستا       tr    to praise
sudan         سودن        sâ        سا        tr    to rub, to grind
suxtan        سوختن       suz       سوز       both  to burn
suzândan      سوزاندن     suzân     سوزان     tr    to burn (something)
šekanjidan    شکنجیدن     šekanj    شکنج      tr    to pinch, to torment
šekastan      شکستن       šekan     شکن       both  to break
šekâftan      شکافتن      šekâf     شکاف      tr    to split, to cleave
šekibidan     شکیبیدن     šekib     شکیب      in    to be patient
šekoftan      شکفتن       šekof     شکف       in    to blossom, to open
šekufândan    شکوفاندن    šekufân   شکوفان    tr    to make blossom
šekufidan     شکوفیدن     šekuf     شکوف      in    to blossom
šemordan      شمردن       šemâr     شمار      tr    to count
šenavândan    شنواندن     šenavân   شنوان     tr    to make hear
šenâsândan    شناساندن    šenâsân   شناسان    tr    to introduce, to make known
šenâxtan      شناختن      šenâs     شناس      tr    to know, to recognize
šenidan       شنیدن       šenow     شنو       tr    to hear
šenoftan      شنفتن       šenow     شنو       tr    to hear
šenudan       شنودن       šenow     شنو       tr    to hear
šetâbidan     شتابیدن     šetâb     شتاب      in    to hurry
šetâftan      شتافتن      šetâb     شتاب      in    to hurry, to hasten
šodan         شدن         šow       شو        in    to become
šomordan      شمردن       šomâr     شمار      tr    to count
šostan        شستن        šu        شو        tr    to wash
šurândan      شوراندن     šurân     شوران     tr    to stir up, to incite
šuridan       شوریدن      šur       شور       in    to rebel, to rise up
tafsidan      تفسیدن      tafs      تفس       in    to get hot
talabidan     طلبیدن      talab     طلب       tr    to ask for, to summon
tamargidan    تمرگیدن     tamarg    تمرگ      in    to plonk oneself down, to stay put
tanidan       تنیدن       tan       تن        tr    to spin, to weave (a web)
tapândan      تپاندن      tapân     تپان      tr    to cram in
tapidan       تپیدن       tap       تپ        in    to throb, to beat
tarakândan    ترکاندن     tarakân   ترکان     tr    to burst, to blow up
tarakidan     ترکیدن      tarak     ترک       in    to burst, to crack
tarâšidan     تراشیدن     tarâš     تراش      tr    to shave, to carve
tarâvidan     تراویدن     tarâv     تراو      in    to ooze, to seep
tarsândan     ترساندن     tarsân    ترسان     tr    to frighten
tarsidan      ترسیدن      tars      ترس       in    to fear, to be afraid
tavânestan    توانستن     tavân     توان      in    can, to be able
tâbândan      تاباندن     tâbân     تابان     tr    to shine on, to twist
tâbidan       تابیدن      tâb       تاب       both  to shine, to twist
tâftan        تافتن       tâb       تاب       both  to shine, to twist, to turn away
tâxtan        تاختن       tâz       تاز       in    to gallop, to attack
tâzândan      تازاندن     tâzân     تازان     tr    to drive fast, to spur on
tâzidan       تازیدن      tâz       تاز       in    to gallop, to attack
tekândan      تکاندن      tekân     تکان      tr    to shake
terekidan     ترکیدن      terek     ترک       in    to burst, to crack
torošidan     ترشیدن      toroš     ترش       in    to turn sour
toršidan      ترشیدن      torš      ترش       in    to turn sour
tupidan       توپیدن      tup       توپ       in    to scold, to snap at
tuxtan        توختن       tuz       توز       tr    to take (revenge), to pay off
varzidan      ورزیدن      varz      ورز       tr    to practise, to exercise
vazidan       وزیدن       vaz       وز        in    to blow (of the wind)
virâstan      ویراستن     virâ      ویرا      tr    to edit, to correct
xalidan       خلیدن       xal       خل        in    to prick
xamândan      خماندن      xamân     خمان      tr    to bend
xamidan       خمیدن       xam       خم        in    to bend, to stoop
xandândan     خنداندن     xandân    خندان     tr    to make laugh
xandidan      خندیدن      xand      خند       in    to laugh
xarâmidan     خرامیدن     xarâm     خرام      in    to walk gracefully
xarâšidan     خراشیدن     xarâš     خراش      tr    to scratch
xaridan       خریدن       xar       خر        tr    to buy
xazidan       خزیدن       xaz       خز        in    to crawl, to creep
xâbândan      خواباندن    xâbân     خوابان    tr    to put to sleep
xâbidan       خوابیدن     xâb       خواب      in    to sleep
xândan        خواندن      xân       خوان      tr    to read, to sing
xârândan      خاراندن     xârân     خاران     tr    to scratch
xâridan       خاریدن      xâr       خار       both  to itch, to scratch
xâstan        خواستن      xâh       خواه      tr    to want
xâyidan       خاییدن      xâ        خا        tr    to chew, to bite
xisândan      خیساندن     xisân     خیسان     tr    to soak, to wet
xisidan       خیسیدن      xis       خیس       in    to get wet, to soak
xizândan      خیزاندن     xizân     خیزان     tr    to raise, to make rise
xizidan       خیزیدن      xiz       خیز       in    to rise, to crawl
xoftan        خفتن        xâb       خواب      in    to sleep (classical stem xosb)
xorândan      خوراندن     xorân     خوران     tr    to feed
xordan        خوردن       xor       خور       tr    to eat
xorušidan     خروشیدن     xoruš     خروش      in    to roar, to cry out
xosbidan      خسبیدن      xosb      خسب       in    to sleep
xoškândan     خشکاندن     xoškân    خشکان     tr    to dry
xoškidan      خشکیدن      xošk      خشک       in    to dry up
yâftan        یافتن       yâb       یاب       tr    to find
yârestan      یارستن      yâr       یار       in    to dare
yâzidan       یازیدن      yâz       یاز       in    to reach out, to stretch
zadan         زدن         zan       زن        tr    to hit, to strike
zâdan         زادن        zâ        زا        both  to give birth
zâridan       زاریدن      zâr       زار       in    to wail, to lament
zâyândan      زایاندن     zâyân     زایان     tr    to deliver (a baby)
zâyidan       زاییدن      zâ        زا        both  to give birth
zibidan       زیبیدن      zib       زیب       in    to suit, to become (someone)
zistan        زیستن       ziy       زی        in    to live
zodudan       زدودن       zodâ      زدا       tr    to wipe off, to remove
"""

# word typed before a verb, its Persian spelling
WORDS = """
'afv          عفو
'ahd          عهد
'ajale        عجله
'aks          عکس
'alâqe        علاقه
'amal         عمل
'aqab         عقب
'arusi        عروسی
'arz          عرض
'asabâni      عصبانی
'atse         عطسه
'avaz         عوض
'âdat         عادت
'âšeq         عاشق
'ebâdat       عبادت
'eqide        عقیده
'ešq          عشق
'ozr          عذر
'ozv          عضو
afzâyeš       افزایش
andar         اندر
andâze        اندازه
anjâm         انجام
asar          اثر
âb            آب
âh            آه
âmâde         آماده
âmuzeš        آموزش
âqâz          آغاز
ârâm          آرام
ârâyeš        آرایش
ârezu         آرزو
âsân          آسان
âsib          آسیب
âšnâ          آشنا
âšti          آشتی
âteš          آتش
âvâz          آواز
âvizân        آویزان
âzâd          آزاد
âzmâyeš       آزمایش
bad           بد
bahâne        بهانه
bahs          بحث
baqal         بغل
bar           بر
barq          برق
barxord       برخورد
bâ'es         باعث
bâd           باد
bâl           بال
bâlâ          بالا
bâr           بار
bâvar         باور
bâz           باز
bâzdid        بازدید
bâzi          بازی
be            به
behbud        بهبود
bidâr         بیدار
bimâr         بیمار
birun         بیرون
bixabar       بی‌خبر
boland        بلند
bonyân        بنیان
bozorg        بزرگ
bu            بو
chang         چنگ
charx         چرخ
chašm         چشم
châne         چانه
châp          چاپ
châq          چاق
châre         چاره
chort         چرت
da'vat        دعوت
da'vâ         دعوا
dahân         دهان
dam           دم
dar           در
dard          درد
dars          درس
daryâft       دریافت
dast          دست
davâm         دوام
dâd           داد
dâq           داغ
dâvari        داوری
dâxel         داخل
defâ'         دفاع
del           دل
deqqat        دقت
derâz         دراز
donbâl        دنبال
dorost        درست
dorud         درود
doruq         دروغ
dowr          دور
dur           دور
dust          دوست
duš           دوش
e'lâm         اعلام
e'temâd       اعتماد
e'terâf       اعتراف
e'terâz       اعتراض
edâme         ادامه
ehsâs         احساس
ehterâm       احترام
ehtiyâj       احتیاج
ejâze         اجازه
ejrâ          اجرا
emtehân       امتحان
emzâ          امضا
enteqâd       انتقاد
entexâb       انتخاب
entezâr       انتظار
eqdâm         اقدام
ersâl         ارسال
ertebât       ارتباط
eslâh         اصلاح
esrâr         اصرار
estefâde      استفاده
estefrâq      استفراغ
esterâhat     استراحت
estexdâm      استخدام
eštebâh       اشتباه
etâ'at        اطاعت
ezdevâj       ازدواج
fa'âliyat     فعالیت
fahm          فهم
farâ          فرا
farâmuš       فراموش
farâr         فرار
farâz         فراز
farib         فریب
farmân        فرمان
farq          فرق
faryâd        فریاد
fâyede        فایده
fedâ          فدا
fekr          فکر
fešâr         فشار
foru          فرو
forud         فرود
foruš         فروش
gap           گپ
gardeš        گردش
garm          گرم
gâz           گاز
gerân         گران
gerd          گرد
gereh         گره
gerye         گریه
gir           گیر
gol           گل
gom           گم
gorosne       گرسنه
gostareš      گسترش
gozâreš       گزارش
gul           گول
guš           گوش
hads          حدس
ham           هم
hamdardi      همدردی
hamkâri       همکاری
hamle         حمله
hamrâh        همراه
hamrâhi       همراهی
harekat       حرکت
harf          حرف
hasâdat       حسادت
hasrat        حسرت
havas         هوس
hazf          حذف
hâli          حالی
hâmele        حامله
hâzer         حاضر
hedâyat       هدایت
hedye         هدیه
hefz          حفظ
hemâyat       حمایت
hes           حس
hesâb         حساب
hojum         هجوم
huš           هوش
jam'          جمع
jašn          جشن
javâb         جواب
javân         جوان
jâ            جا
jân           جان
jâr           جار
jâru          جارو
jebrân        جبران
jelow         جلو
jiq           جیغ
jodâ          جدا
juš           جوش
kam           کم
kamar         کمر
kamin         کمین
kasif         کثیف
kâheš         کاهش
kâr           کار
kenâr         کنار
kešf          کشف
komak         کمک
kontrol       کنترل
kopi          کپی
kotak         کتک
kuchek        کوچک
kutâh         کوتاه
lab           لب
lagad         لگد
lams          لمس
lâf           لاف
lâqar         لاغر
lebxand       لبخند
lezzat        لذت
liz           لیز
lo            لو
lotf          لطف
ma'lum        معلوم
ma'yus        مأیوس
ma'zarat      معذرت
mariz         مریض
mast          مست
mâch          ماچ
mâye          مایه
mehmâni       مهمانی
mo'arrefi     معرفی
mo'âyene      معاینه
mobâreze      مبارزه
mojbur        مجبور
mokâleme      مکالمه
molâqât       ملاقات
moqâyese      مقایسه
moraxxasi     مرخصی
morâqebat     مراقبت
mosâferat     مسافرت
mošâvere      مشاوره
motâle'e      مطالعه
motevajjeh    متوجه
movâfeqat     موافقت
moxâlefat     مخالفت
nafas         نفس
nafrat        نفرت
naql          نقل
naqš          نقش
naqše         نقشه
nazdik        نزدیک
nâdide        نادیده
nâhâr         ناهار
nâm           نام
nâmnevisi     نام‌نویسی
nâmzad        نامزد
nâpadid       ناپدید
nâsazâ        ناسزا
nâxon         ناخن
nâz           ناز
negah         نگه
negarân       نگران
negâh         نگاه
nejât         نجات
nešân         نشان
niyâz         نیاز
nofuz         نفوذ
omid          امید
pahn          پهن
panâh         پناه
pardâxt       پرداخت
parhiz        پرهیز
parse         پرسه
parvâz        پرواز
pas           پس
payâm         پیام
pazirâyi      پذیرایی
pâ            پا
pâk           پاک
pâre          پاره
pârk          پارک
pâsox         پاسخ
pâyân         پایان
pâyin         پایین
pelk          پلک
peydâ         پیدا
peymân        پیمان
peyravi       پیروی
pich          پیچ
pir           پیر
piruz         پیروز
piš           پیش
pišgiri       پیشگیری
pišnahâd      پیشنهاد
pišraft       پیشرفت
piyâde        پیاده
por           پر
pošt          پشت
pul           پول
puzeš         پوزش
qabul         قبول
qadam         قدم
qahr          قهر
qalat         غلط
qalt          غلت
qam           غم
qarâr         قرار
qarârdâd      قرارداد
qarz          قرض
qasam         قسم
qasd          قصد
qat'          قطع
qazâ          غذا
qâyeb         غایب
qâyem         قایم
qor           غر
qosse         غصه
qowl          قول
ra'âyat       رعایت
rad           رد
rahâyi        رهایی
ranj          رنج
raqs          رقص
ravâj         رواج
râh           راه
râhnamâyi     راهنمایی
rânandegi     رانندگی
râst          راست
râz           راز
râzi          راضی
rezerv        رزرو
rošd          رشد
rowšan        روشن
rox           رخ
ru            رو
ruze          روزه
sa'y          سعی
sabok         سبک
sabr          صبر
sabt          ثبت
sabz          سبز
sadame        صدمه
safar         سفر
salâm         سلام
sangin        سنگین
sar           سر
sarak         سرک
sard          سرد
sarmâ         سرما
sarmâye       سرمایه
savâr         سوار
saxt          سخت
sâf           صاف
sâket         ساکت
sâzmân        سازمان
sefâreš       سفارش
sefid         سفید
sigâr         سیگار
sili          سیلی
sir           سیر
siyâh         سیاه
so'âl         سؤال
sobhâne       صبحانه
sohbat        صحبت
sokut         سکوت
sorfe         سرفه
sorx          سرخ
sut           سوت
šak           شک
šalâq         شلاق
šart          شرط
šâd           شاد
šâdi          شادی
šâm           شام
šâne          شانه
šefâ          شفا
šekast        شکست
šekâyat       شکایت
šekl          شکل
šenâ          شنا
šerkat        شرکت
šokr          شکر
šoluq         شلوغ
šoru'         شروع
šoxm          شخم
šuxi          شوخی
ta'ajjob      تعجب
ta'ârof       تعارف
ta'lim        تعلیم
ta'mir        تعمیر
ta'rif        تعریف
ta'sir        تأثیر
ta'til        تعطیل
ta'yin        تعیین
tab           تب
tabrik        تبریک
tadârok       تدارک
tahavvol      تحول
tahiyye       تهیه
tahsil        تحصیل
tahvil        تحویل
talaffoz      تلفظ
talâq         طلاق
talâš         تلاش
tamarkoz      تمرکز
tamâm         تمام
tamâs         تماس
tamâšâ        تماشا
tamdid        تمدید
tamiz         تمیز
tamrin        تمرین
tan           تن
tanhâ         تنها
taqdim        تقدیم
taqlid        تقلید
taqsim        تقسیم
tarbiyat      تربیت
tarjih        ترجیح
tarjome       ترجمه
tark          ترک
tasavvor      تصور
tasâdof       تصادف
tasdiq        تصدیق
tasliyat      تسلیت
tasmim        تصمیم
tašakkor      تشکر
tašxis        تشخیص
tavajjoh      توجه
tavallod      تولد
tavaqqo'      توقع
tavaqqof      توقف
tâb           تاب
tâyp          تایپ
tekân         تکان
tekrâr        تکرار
telefon       تلفن
tešne         تشنه
tohmat        تهمت
tond          تند
towlid        تولید
tu            تو
tul           طول
vaqt          وقت
varzeš        ورزش
vâ            وا
vâqe'         واقع
vâred         وارد
vel           ول
vojud         وجود
xabar         خبر
xam           خم
xamyâze       خمیازه
xarâb         خراب
xarid         خرید
xarj          خرج
xaste         خسته
xat           خط
xâb           خواب
xâheš         خواهش
xâli          خالی
xâmuš         خاموش
xârej         خارج
xâstegâri     خواستگاری
xedmat        خدمت
xejâlat       خجالت
xis           خیس
xiyânat       خیانت
xodâhâfezi    خداحافظی
xord          خرد
xoš           خوش
xošâmad       خوشامد
xošhâl        خوشحال
xošk          خشک
yax           یخ
yâd           یاد
yâri          یاری
zabân         زبان
zahmat        زحمت
zamin         زمین
zang          زنگ
zarar         ضرر
zarbe         ضربه
zaxm          زخم
zaxmi         زخمی
zâr           زار
zendâni       زندانی
zendegi       زندگی
zir           زیر
ziyâd         زیاد
zur           زور
"""

# Verbs typed with the words before them, where the verb alone is spelt otherwise: the Latin
# writes خواستن "to want" and خاستن "to rise" alike as xâstan, and گذاردن "to put" and
# گزاردن "to perform" alike as gozârdan. The window looks the verb up alone and never finds
# these; a lookup of the whole input finds them first. Columns as in VERBS but separated by
# two spaces or more; one space separates the words. The Persian infinitive is written as a
# whole, a preverb joined to the verb (برخاستن); the present stem is the verb's own, with
# no word before it (xiz خیز), as verblist.csv stores every stem.
WHOLE_INPUTS = """
bar xâstan           برخاستن         xiz      خیز      in    to rise, to get up
be pâ xâstan         به پا خاستن     xiz      خیز      in    to rise up, to stand up
az jâ bar xâstan     از جا برخاستن   xiz      خیز      in    to get up from one's seat
kenâr gozârdan       کنار گذاردن     gozâr    گذار     tr    to put aside
be namâyeš gozârdan  به نمایش گذاردن  gozâr    گذار     tr    to show, to put on show
be ejrâ gozârdan     به اجرا گذاردن  gozâr    گذار     tr    to carry out, to stage
bonyân gozârdan      بنیان گذاردن    gozâr    گذار     tr    to found
nâm gozârdan         نام گذاردن      gozâr    گذار     tr    to name
ta'sir gozârdan      تأثیر گذاردن    gozâr    گذار     in    to have an effect on
ehterâm gozârdan     احترام گذاردن   gozâr    گذار     in    to show respect
qadam gozârdan       قدم گذاردن      gozâr    گذار     in    to set foot
"""

TRANSITIVITY = {"tr": "transitive", "in": "intransitive", "both": "both"}

# The grammar that depends on the word, written to grammar.txt. Sources: Gilbert Lazard,
# A Grammar of Contemporary Persian (tr. S. A. Lyon, Mazda, 1992); Shahrzad Mahootian,
# Persian (Routledge Descriptive Grammars, 1997); Gernot Windfuhr and John R. Perry,
# "Persian and Tajik", in G. Windfuhr (ed.), The Iranian Languages (Routledge, 2009); the
# Academy of Persian Language and Literature's Dastur-e xatt-e fârsi for the spelling.

# Preverbs, written joined to the verb in Persian script (برگشتم، برمی‌گردم، برنگشتم), and
# whether the subjunctive and imperative be- drops after them in the written register
# (bar gardam برگردم, bar gard برگرد) or stays. farâ and foru keep it in contemporary prose,
# which writes the form with be- apart (فرا بگیرد, فرو برود: keep-be-apart) and joins them
# everywhere else (فراگرفت, فرومی‌رود); فراگیرد without be- is the literary form (Lazard
# 1992; Windfuhr and Perry 2009), which the Forms window's note names.
PREVERBS = """
bar    بر     drop-be
bâz    باز    drop-be
dar    در     drop-be
farâ   فرا    keep-be-apart
foru   فرو    keep-be-apart
var    ور     drop-be
vâ     وا     drop-be
"""

# A preverb before one verb, where that verb takes it otherwise than the line above says:
# keep-be, dar biyâyam دربیایم, bar biyâvaram بربیاورم; apart, the word is no preverb there
# but a word of its own (bâz kardan "to open": باز کردم, as before any compound).
PREVERB_VERBS = """
bar    âmadan     keep-be
bar    âvardan    keep-be
bar    âvordan    keep-be
dar    âmadan     keep-be
dar    âvardan    keep-be
dar    âvordan    keep-be
bâz    budan      apart
bâz    gozâštan   apart
bâz    kardan     apart
bâz    šodan      apart
"""

# The words before dâštan whose compound means "to have" something (a state): it is
# conjugated as dâštan is, dust dâram with no mi, dust dâštam, dust dâšte bâšam, no
# progressive, and has no passive.
DASHTAN_HAVE = """
'ajale 'alâqe 'aqide arzeš ahammiyat âgâhi bastegi bâvar dard dust e'tebâr e'temâd
e'teqâd edâme ehtiyâj ejâze entezâr ertebât eštehâ ettelâ' extelâf farq haqq hozur
hosele jâ kâr ma'ni moškel nafrat niyâz omid qarâr qasd šabâhat šak tab tafâvot
ta'alloq tamâyol tars tasmim tavajjoh tavaqqo' vojud xabar xoš
"""
# The words before dâštan whose compound means "to hold, to keep" something: a regular
# verb, negah midâram, bar midâram برمی‌دارم, negah dâram, negah dâr, with a passive.
DASHTAN_HOLD = """
'aziz arzâni bar bâz dariq dur e'lâm ebrâz ersâl gerâmi mahfuz ma'ruz ma'zur mašqul
mo'âf moqarrar negah negâh nahân pâs penhân pušide ravâ taqdim var vâ
"""
# A word before dâštan that neither list holds: the compound means "to have", as nearly
# every new noun with dâštan does (ehtiyâj dâštan, niyâz dâštan).
DASHTAN_DEFAULT = "have"

# Stative verbs: no progressive forms. dâštan and budan, and dânestan "to know" and
# tavânestan "can": Persian says dâram miravam "I am going" but not dâram midânam. The
# progressive with dâštan is for an action under way, which a state or an ability is not,
# as the grammars of Lazard (1992), Mahootian (1997) and Windfuhr and Perry (2009) describe
# it; xâstan "to want" is left out, since speech says dâštam mixâstam beravam "I was about
# to go".
STATIVE = "budan dâštan dânestan tavânestan"

# Modals with no imperative in the written and spoken registers: tavânestan "can" is not
# ordered (Lazard 1992; Mahootian 1997), so there is no betavân, betun.
NO_IMPERATIVE = "tavânestan"

# Verbs whose written 2nd person singular imperative keeps the glide its stem takes before
# an ending: šostan bešuy بشوی, našuy نشوی, where بشو is the imperative of šodan (Lambton
# 1953; Thackston). Other u stems write none: begu بگو.
IMPERATIVE_GLIDE = "šostan"
# Transitive verbs with no passive of their own in modern Persian: kardan's passive sense
# is carried by šodan (anjâm šod, "it was done"), never karde šod (Lazard 1992, the
# passive; Windfuhr and Perry 2009). Its compounds keep theirs (dorost šod).
NO_PASSIVE = "kardan"

# Spoken (Tehrani colloquial) present stems that differ from the written ones, and their
# Persian. A stem is written as it is said before an ending: miram, migam, mixâm, mizâram.
# Before a nasal, ân and âm become un and um in the verbs that speech uses (xun, mun, dun,
# tun, run), the -ândan causatives included (tarsun).
SPOKEN_STEMS = """
raftan        r          ر
goftan        g          گ
šodan         š          ش
dâdan         d          د
xâstan        xâ         خوا
tavânestan    tun        تون
dânestan      dun        دون
xândan        xun        خون
mândan        mun        مون
rândan        run        رون
nešastan      šin        شین
gozâštan      zâr        ذار
âmadan        â          آ
âvardan       âr         آر
âvordan       âr         آر
andâxtan      ndâz       نداز
šostan        šur        شور
charxândan    charxun    چرخون
chasbândan    chasbun    چسبون
chekândan     chekun     چکون
chapândan     chapun     چپون
chelândan     chelun     چلون
charândan     charun     چرون
davândan      davun      دوون
fahmândan     fahmun     فهمون
gardândan     gardun     گردون
gonjândan     gonjun     گنجون
gozarândan    gozarun    گذرون
jonbândan     jonbun     جنبون
jušândan      jušun      جوشون
kešândan      kešun      کشون
kuchândan     kuchun     کوچون
larzândan     larzun     لرزون
nešândan      nešun      نشون
parândan      parun      پرون
pichândan     pichun     پیچون
pušândan      pušun      پوشون
qaltândan     qaltun     غلتون
qeltândan     qeltun     غلتون
ranjândan     ranjun     رنجون
raqsândan     raqsun     رقصون
rasândan      rasun      رسون
resândan      resun      رسون
sorândan      sorun      سرون
suzândan      suzun      سوزون
tapândan      tapun      تپون
tarakândan    tarakun    ترکون
tarsândan     tarsun     ترسون
tekândan      tekun      تکون
šenidan       šnow       شنو
istâdan       ys         یس
foruxtan      fruš       فروش
xandândan     xandun     خندون
xâbândan      xâbun      خوابون
xârândan      xârun      خارون
xisândan      xisun      خیسون
xorândan      xorun      خورون
xoškândan     xoškun     خشکون
"""
# Verbs that keep the written stem in speech where a learner might look for a change:
# kon, zan, kan and šekan have a and o before n, not â (mikonam, mizanam, mišekanam); bin,
# gir, xor, pors, keš, gard and xâb stay as they are written (mibinam, migiram); budan
# keeps bâš (bâšam) and dâštan dâr (dâram).
SPOKEN_KEEPS = """
budan dâštan didan gaštan gereftan kandan kardan kešidan porsidan šekastan xâbidan
xordan zadan
"""
# Spoken 2nd person singular imperatives that the spoken stem does not give by rule. The
# negative takes na- for be-, bo- or bi-: naro, našo, nagu, nade, nayâ, nayâr.
SPOKEN_IMPERATIVES = """
raftan     boro     برو
šodan      bošo     بشو
goftan     begu     بگو
dâdan      bede     بده
âmadan     biyâ     بیا
âvardan    biyâr    بیار
âvordan    biyâr    بیار
šenidan    bešno    بشنو
istâdan    vâysâ    وایسا
"""
# Spoken past stems that differ from the written ones: ân and âm become un and um before a
# nasal (umadam اومدم, nayumadam نیومدم, tunestam, dunestam, xundam, mundam), and so do
# the -ândan causatives of the spoken stem table, whose past stem is their spoken present
# stem and d (tarsundam ترسوندم, xandundam خندوندم: written from that table); âvardan
# says âvord, and andâxtan drops its first vowel after a prefix as its present does
# (mindâxtam, nandâxtam; andâxtam alone) (Sedighi 2015). A past stem that is the written
# one without its first vowel is said so only after mi- and na-.
SPOKEN_PAST_STEMS = """
âmadan        umad       اومد
tavânestan    tunest     تونست
dânestan      dunest     دونست
xândan        xund       خوند
mândan        mund       موند
âvardan       âvord      آورد
andâxtan      ndâxt      نداخت
istâdan       ysâd       یساد
"""
# Verbs that speech says with a preverb the written verb lacks: istâdan "to stand, to
# stop" is vâysâdan in Tehran, vâ- and the old stem ist- with its i a glide after the
# preverb (vâysâdam, vâysam, vâysâ) and lost after mi- (vâmisam, vâmisâdam) (Sedighi
# 2015; Windfuhr and Perry 2009). Their spoken stems and imperative are in the tables
# above, written after the preverb.
SPOKEN_PREVERBS = """
istâdan    vâ
"""
# The spoken be- of the subjunctive and imperative is bo- before a stem whose first vowel
# is o (bokon, boxor, bokoš, bobor): these lines say so where it is so, and name the verbs
# with such a stem that keep be- (bepors, befruš). Both are heard for most of them; be- in
# careful speech.
SPOKEN_PREFIXES = """
boridan    bo
kardan     bo
koštan     bo
kuštan     bo
xordan     bo
foruxtan   be
porsidan   be
šenidan    be
"""

# The program's letters, in the order the list is sorted: ch counts as one letter after b;
# w stands only in the diphthong ow.
ALPHABET = ["'", "a", "â", "b", "ch", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
            "n", "o", "p", "q", "r", "s", "š", "t", "u", "v", "w", "x", "y", "z", "ž"]


def letters(word):
    """The word as a list of the program's letters; ValueError for anything else."""
    out = []
    i = 0
    while i < len(word):
        if word.startswith("ch", i):
            out.append("ch")
            i += 2
        elif word[i] == "w" and word[i - 1:i] != "o":
            raise ValueError(f"{word!r}: w stands only in the diphthong ow")
        elif word[i] in ALPHABET:
            out.append(word[i])
            i += 1
        else:
            raise ValueError(f"{word!r}: {word[i]!r} is not a letter of the transliteration")
    return out


def sort_key(text):
    """Letter by letter; the space between the words of a whole input comes first."""
    return [[ALPHABET.index(letter) for letter in letters(word)] for word in text.split(" ")]


# The letters of Persian words in the standard orthography: the 32 letters of the
# alphabet, آ and the forms of the hamze (ء أ ؤ ئ). Persian writes ی and ک, never the
# Arabic ي and ك, and no presentation forms.
PERSIAN_LETTERS = set("ءآأؤئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی")
ZWNJ = "\u200c"
# Letters that do not join the letter after them: a ZWNJ after one of them marks nothing.
NON_JOINING = set("ءآأؤادذرزژو")


def persian(word, what):
    """Raises ValueError unless word is written in Persian letters as the files want it."""
    if not word:
        raise ValueError(f"{what}: no Persian spelling")
    if unicodedata.normalize("NFC", word) != word:
        raise ValueError(f"{what}: {word!r} is not in NFC")
    for c in word:
        if c not in PERSIAN_LETTERS and c != ZWNJ:
            raise ValueError(f"{what}: {word!r} holds U+{ord(c):04X}, which is no Persian letter")
    if word[0] == ZWNJ or word[-1] == ZWNJ or ZWNJ * 2 in word:
        raise ValueError(f"{what}: {word!r}: a ZWNJ stands only between two letters")
    for before, c in zip(word, word[1:]):
        if c == ZWNJ and before in NON_JOINING:
            raise ValueError(f"{what}: {word!r}: a ZWNJ after {before}, which never joins")


def table(text, fields, what):
    """The rows of a table as lists of `fields` fields, the last one taking the rest."""
    rows = []
    for number, line in enumerate(text.strip().splitlines(), 1):
        parts = line.split(None, fields - 1)
        if len(parts) != fields:
            raise ValueError(f"{what} line {number}: want {fields} fields: {line!r}")
        rows.append(parts)
    return rows


def entries():
    """(infinitive, stem, Persian infinitive, Persian stem, transitivity) of every verb and
    every whole input, sorted."""
    rows = []
    seen = set()
    for infinitive, fa_infinitive, stem, fa_stem, transitivity, _meaning in table(
            VERBS, 6, "verb table"):
        letters(infinitive)
        letters(stem)
        if transitivity not in TRANSITIVITY:
            raise ValueError(f"{infinitive!r}: transitivity {transitivity!r} is none of "
                             f"{', '.join(TRANSITIVITY)}")
        if not infinitive.endswith("an") or infinitive != infinitive.lower():
            raise ValueError(f"{infinitive!r}: not a lower-case infinitive")
        if infinitive in seen:
            raise ValueError(f"{infinitive!r}: listed twice; only the first entry would be found")
        seen.add(infinitive)
        persian(fa_infinitive, infinitive)
        persian(fa_stem, infinitive)
        # The past stem is the infinitive less its n, and ends in the d or t of -dan, -tan.
        ending = {"dan": "دن", "tan": "تن"}.get(infinitive[-3:])
        if ending is None or not fa_infinitive.endswith(ending):
            raise ValueError(f"{infinitive!r}: {fa_infinitive} does not end in -dan or -tan as "
                             f"the Latin does")
        # The stem as stored: no glide ی after a final vowel, and ow written و.
        final = {"â": "اآ", "u": "و"}.get(stem[-1], "و" if stem.endswith("ow") else None)
        if final is not None and fa_stem[-1] not in final:
            raise ValueError(f"{infinitive!r}: {fa_stem} should end in {final[0]}, as {stem} "
                             f"is stored")
        rows.append((infinitive, stem, fa_infinitive, fa_stem, transitivity))
    rows += whole_inputs(seen)
    rows.sort(key=lambda row: sort_key(row[0]))
    return rows


def words():
    """(word, Persian spelling) of the words typed before a verb, sorted."""
    rows = []
    seen = set()
    for word, fa_word in table(WORDS, 2, "word table"):
        letters(word)
        if word != word.lower():
            raise ValueError(f"{word!r}: words are typed in lower case")
        if word in seen:
            raise ValueError(f"{word!r}: listed twice")
        seen.add(word)
        persian(fa_word, word)
        rows.append((word, fa_word))
    rows.sort(key=lambda row: sort_key(row[0]))
    return rows


def columns(text, fields, what):
    """The rows of a table whose columns are separated by two spaces or more."""
    rows = []
    for number, line in enumerate(text.strip().splitlines(), 1):
        parts = re.split(r" {2,}", line.strip(), maxsplit=fields - 1)
        if len(parts) != fields:
            raise ValueError(f"{what} line {number}: want {fields} fields: {line!r}")
        rows.append(parts)
    return rows


def whole_inputs(verbs):
    """The rows of WHOLE_INPUTS as entries() gives them; verbs are the simple infinitives."""
    rows = []
    seen = set()
    for whole, fa_whole, stem, fa_stem, transitivity, _meaning in columns(
            WHOLE_INPUTS, 6, "whole input table"):
        words = whole.split(" ")
        for word in words:
            letters(word)
        letters(stem)
        if "" in words or whole != whole.lower() or len(words) < 2:
            raise ValueError(f"{whole!r}: not lower-case words before an infinitive")
        if words[-1] not in verbs:
            raise ValueError(f"{whole!r}: {words[-1]} is not a verb of the verb table")
        if whole in seen:
            raise ValueError(f"{whole!r}: listed twice")
        seen.add(whole)
        if transitivity not in TRANSITIVITY:
            raise ValueError(f"{whole!r}: transitivity {transitivity!r}")
        fa_words = fa_whole.split(" ")
        for word in fa_words + [fa_stem]:
            persian(word, whole)
        ending = {"dan": "دن", "tan": "تن"}[whole[-3:]]
        if not fa_whole.endswith(ending) or "" in fa_words:
            raise ValueError(f"{whole!r}: {fa_whole} does not end in -dan or -tan as the Latin")
        rows.append((whole, stem, fa_whole, fa_stem, transitivity))
    return rows


def words_of(text, what, allowed=None):
    """The words of a list separated by white space, each once, in the transliteration."""
    out = text.split()
    for word in out:
        letters(word)
        if allowed is not None and word not in allowed:
            raise ValueError(f"{what}: {word!r} is not a verb of the verb table")
    twice = sorted({word for word in out if out.count(word) > 1})
    if twice:
        raise ValueError(f"{what}: {', '.join(twice)} listed twice")
    return out


def grammar():
    """The lines of grammar.txt after its header, as lists of fields, checked."""
    infinitives = {row[0] for row in entries()}
    simple = {infinitive for infinitive in infinitives if " " not in infinitive}
    lines = []

    preverbs = {}
    for latin, fa_latin, rule in table(PREVERBS, 3, "preverb table"):
        letters(latin)
        persian(fa_latin, latin)
        if rule not in ("drop-be", "keep-be", "keep-be-apart") or latin in preverbs:
            raise ValueError(f"preverb {latin!r}: {rule!r} twice or not a preverb's rule")
        preverbs[latin] = rule
        lines.append(["preverb", latin, fa_latin, rule])
    pairs = set()
    for preverb, verb, rule in table(PREVERB_VERBS, 3, "preverb and verb table"):
        if preverb not in preverbs or verb not in simple or (preverb, verb) in pairs:
            raise ValueError(f"{preverb} {verb}: no such preverb or verb, or listed twice")
        if rule not in ("drop-be", "keep-be", "apart") or rule == preverbs[preverb]:
            raise ValueError(f"{preverb} {verb}: {rule!r} says nothing the preverb does not")
        pairs.add((preverb, verb))
        lines.append(["preverb-verb", preverb, verb, rule])

    have = words_of(DASHTAN_HAVE, "have table")
    hold = words_of(DASHTAN_HOLD, "hold table")
    both = sorted(set(have) & set(hold))
    if both:
        raise ValueError(f"{', '.join(both)}: both a have and a hold compound")
    lines += [["have", word] for word in sorted(have, key=sort_key)]
    lines += [["hold", word] for word in sorted(hold, key=sort_key)]
    lines += [["stative", verb] for verb in words_of(STATIVE, "stative table", simple)]
    lines += [["no-imperative", verb]
              for verb in words_of(NO_IMPERATIVE, "no imperative table", simple)]
    lines += [["imperative-glide", verb]
              for verb in words_of(IMPERATIVE_GLIDE, "imperative glide table", simple)]

    lines += [["transitivity", infinitive, TRANSITIVITY[transitivity]]
              for infinitive, _, _, _, transitivity in entries()]
    for verb in words_of(NO_PASSIVE, "no passive table", simple):
        if dict((row[0], row[4]) for row in entries())[verb] == "in":
            raise ValueError(f"{verb!r}: intransitive, so it has no passive anyway")
        lines.append(["no-passive", verb])

    spoken = set()
    for verb, stem, fa_stem in table(SPOKEN_STEMS, 3, "spoken stem table"):
        words_of(verb, "spoken stem table", simple)
        letters(stem)
        persian(fa_stem, verb)
        if verb in spoken:
            raise ValueError(f"{verb!r}: two spoken stems")
        spoken.add(verb)
        lines.append(["spoken-stem", verb, stem, fa_stem])
    past = set()
    listed = table(SPOKEN_PAST_STEMS, 3, "spoken past stem table")
    causatives = [[verb, stem + "d", fa_stem + "د"]
                  for verb, stem, fa_stem in table(SPOKEN_STEMS, 3, "spoken stem table")
                  if verb.endswith("ândan") and stem.endswith("un")
                  and verb not in {row[0] for row in listed}]
    for verb, stem, fa_stem in listed + causatives:
        words_of(verb, "spoken past stem table", simple)
        letters(stem)
        persian(fa_stem, verb)
        if verb in past:
            raise ValueError(f"{verb!r}: two spoken past stems")
        past.add(verb)
        lines.append(["spoken-past-stem", verb, stem, fa_stem])
    for verb in words_of(SPOKEN_KEEPS, "spoken keeps table", simple):
        if verb in spoken:
            raise ValueError(f"{verb!r}: has a spoken stem and keeps the written one")
        lines.append(["spoken-keeps", verb])
    spoken_preverbs = {}
    for verb, preverb in table(SPOKEN_PREVERBS, 2, "spoken preverb table"):
        words_of(verb, "spoken preverb table", simple)
        if preverb not in preverbs or verb in spoken_preverbs:
            raise ValueError(f"{verb!r}: spoken preverb {preverb!r} twice or has no preverb line")
        if verb not in spoken or verb not in past:
            raise ValueError(f"{verb!r}: a spoken preverb needs the stems said after it")
        spoken_preverbs[verb] = preverb
    imperatives = set()
    for verb, form, fa_form in table(SPOKEN_IMPERATIVES, 3, "spoken imperative table"):
        words_of(verb, "spoken imperative table", simple)
        letters(form)
        persian(fa_form, verb)
        start = spoken_preverbs.get(verb, "b")
        if verb in imperatives or not form.startswith(start):
            raise ValueError(f"{verb!r}: two spoken imperatives, or one without be-, bo- "
                             "or its spoken preverb")
        imperatives.add(verb)
        lines.append(["spoken-imperative", verb, form, fa_form])
    prefixed = set()
    for verb, prefix in table(SPOKEN_PREFIXES, 2, "spoken prefix table"):
        words_of(verb, "spoken prefix table", simple)
        if prefix not in ("be", "bo") or verb in prefixed:
            raise ValueError(f"{verb!r}: prefix {prefix!r} twice or not be or bo")
        prefixed.add(verb)
        lines.append(["spoken-prefix", verb, prefix])
    fa_preverbs = {latin: fa for latin, fa, _ in table(PREVERBS, 3, "preverb table")}
    lines += [["spoken-preverb", verb, preverb, fa_preverbs[preverb]]
              for verb, preverb in spoken_preverbs.items()]
    return lines


GRAMMAR_HEADER = f"""\
# Morvelka's grammar of the word: what the written and spoken registers and the passive
# do differently from verb to verb. You may edit this file and add lines of your own. It
# is UTF-8 text, one entry a line, the fields separated by one tab; lines that start with
# # and blank lines are skipped. The first line for a key wins. A verb is named by its
# infinitive as typed, as in verblist.csv; a whole input (bar xâstan) by all its words.
#
#   preverb<TAB>bar<TAB>بر<TAB>drop-be
#       A preverb, its Persian spelling (written joined to the verb: برگشتم، برمی‌گردم) and
#       whether the subjunctive and imperative be- drops after it in the written register
#       (drop-be: bar gardam برگردم, bar gard برگرد) or stays (keep-be), or stays with the
#       form that has it written apart (keep-be-apart: farâ begiram فرا بگیرم, and
#       فراگرفتم joined; فراگیرم is the literary form).
#   preverb-verb<TAB>dar<TAB>âmadan<TAB>keep-be
#       The same for one preverb before one verb (dar biyâyam دربیایم); apart: there the
#       word is no preverb but a word of its own (bâz kardan: باز کردم).
#   have<TAB>dust        hold<TAB>negah
#       A word before dâštan. have: the compound means "to have" and is conjugated as
#       dâštan alone is (dust dâram, dust dâštam, dust dâšte bâšam, imperative dust dâšte
#       bâš, no progressive, no passive). hold: "to hold, to keep", a regular verb
#       (negah midâram, bar midâram برمی‌دارم, negah dâram, negah dâr). A word with no line
#       is taken as {DASHTAN_DEFAULT}.
#   stative<TAB>dânestan
#       A verb with no progressive forms (dâštan, budan, dânestan, tavânestan).
#   no-imperative<TAB>tavânestan
#       A modal with no imperative in the written and spoken registers.
#   imperative-glide<TAB>šostan
#       A verb whose written 2nd person singular imperative keeps the glide its stem takes
#       before an ending: bešuy بشوی, našuy نشوی (بشو is the imperative of šodan).
#   transitivity<TAB>neveštan<TAB>transitive
#       transitive, intransitive, or both (šekastan: used either way). A transitive verb
#       and one used both ways have a passive (nevešte šod); an intransitive one has none.
#       dâštan and its "have" compounds have none either. A verb with no line is taken as
#       transitive, its passive a guess. A compound or prefixed verb (kâr kardan, bar
#       gaštan) has a transitivity of its own, from its line here or in lexicon.txt, never
#       its light verb's; with neither, it is intransitive after an intransitive verb and a
#       guess after a transitive one.
#   no-passive<TAB>kardan
#       A transitive verb with no passive in modern Persian: its passive sense is another
#       verb's (kardan: šodan, anjâm šod; never karde šod).
#   spoken-stem<TAB>raftan<TAB>r<TAB>ر
#       The present stem of the spoken (Tehrani colloquial) register where it differs from
#       the written one, as said before an ending (miram, mixâm, mitunam) and as written
#       in Persian script. A stem that begins with a vowel takes the glide y after mi-, be-
#       and na-, and is then written with یا joined to the prefix: miyâm میام, biyâr بیار.
#   spoken-past-stem<TAB>âmadan<TAB>umad<TAB>اومد
#       The past stem of the spoken register where it differs from the written one: ân
#       and âm become un and um before a nasal (umadam, tunestam, xundam, tarsundam). A
#       stem that is the written one without its first vowel is said after mi- and na-
#       alone (andâxtan: ndâxt, mindâxtam, nandâxtam, but andâxtam).
#   spoken-keeps<TAB>kardan
#       A verb whose spoken present stem is the written one (mikonam), named where a
#       learner might look for a change.
#   spoken-imperative<TAB>raftan<TAB>boro<TAB>برو
#       A spoken 2nd person singular imperative that the spoken stem does not give by
#       rule. Its negative takes na- for be-, bo- or bi-: naro, nayâ.
#   spoken-prefix<TAB>kardan<TAB>bo
#       The spoken subjunctive and imperative prefix, be or bo. Without a line it is bo
#       before a stem whose first vowel is o (bokon, boxor) and be before any other.
#   spoken-preverb<TAB>istâdan<TAB>vâ<TAB>وا
#       A verb that speech says with a preverb the written verb lacks (istâdan is
#       vâysâdan), one word with it in both scripts; the preverb has a preverb line,
#       which says whether be- drops after it. The spoken stems are then those after the
#       preverb (ysâd یساد, ys یس), and the spoken imperative begins with the preverb
#       (vâysâ وایسا). A stem whose y stands before a consonant loses it after mi-:
#       vâmisam وامی‌سم, vâmisâdam, vânemisâdam, beside vâysâdam, vânaysâdam, vâysam.
#
# Where the rules come from: Gilbert Lazard, A Grammar of Contemporary Persian (1992);
# Shahrzad Mahootian, Persian (1997); G. Windfuhr and J. R. Perry, "Persian and Tajik",
# in The Iranian Languages (2009); Ann K. S. Lambton, Persian Grammar (1953); for speech,
# Anousha Sedighi, Persian in Use (2015); for the spelling of preverbs, the Academy of
# Persian Language and Literature's Dastur-e xatt-e fârsi.
"""


def grammar_bytes():
    return (GRAMMAR_HEADER + "".join("\t".join(line) + "\n" for line in grammar())).encode()


def csv_bytes():
    text = "".join(f"{infinitive},{stem}\r\n" for infinitive, stem, *_ in entries())
    return text.encode("cp1252")


SPELLING_HEADER = """\
# Morvelka's Persian spelling: how the verbs of verblist.csv and the words typed before
# them (dust in dust dâštan, bar in bar gaštan) are written in Persian script.
# You may edit this file and add lines of your own. It is UTF-8 text, one entry a line,
# the fields separated by one tab; lines that start with # and blank lines are skipped.
#   verb<TAB>infinitive as typed<TAB>Persian infinitive<TAB>Persian present stem
#   word<TAB>word as typed<TAB>Persian spelling
# The present stem is written as verblist.csv stores it: without the glide ی after a
# final vowel (goftan گو, âmadan آ) and with و for ow (raftan رو).
# A verb typed with the words before it has a line of its own where the verb alone is
# spelt otherwise (bar xâstan برخاستن, stem خیز, beside xâstan خواستن); the window reads
# such an input as the words before the verb, and finds the verb's own line.
"""


def spelling_bytes():
    lines = [f"verb\t{infinitive}\t{fa_infinitive}\t{fa_stem}\n"
             for infinitive, _, fa_infinitive, fa_stem, _ in entries()]
    lines += [f"word\t{word}\t{fa_word}\n" for word, fa_word in words()]
    return (SPELLING_HEADER + "".join(lines)).encode("utf-8")


# The light verbs of the compounds a reader meets (Lazard 1992; Windfuhr and Perry 2009):
# the lexicon lists each as a verb of its own and in compounds.
LIGHT_VERBS = ("kardan šodan dâdan zadan gereftan dâštan âmadan âvardan xordan kešidan "
               "raftan yâftan namudan gardidan sâxtan bastan andâxtan gozâštan").split()
LEXICON_CLASSES = ("-", "have", "hold", "stative")
LEXICON_TRANSITIVITY = ("transitive", "intransitive", "both")


def lexicon_lines(path):
    """(line number, fields) of a file in the lexicon's format, comments left out."""
    out = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = line.removesuffix("\r")
        if not line.strip(" \t") or line.startswith("#"):
            continue
        out.append((number, line.split("\t")))
    return out


def lexicon_faults(folder):
    """What is wrong with lexicon.txt and frequency.txt beside it, as lines to print."""
    path = folder / "lexicon.txt"
    if not path.exists():
        return [f"{path}: missing"]
    faults = []
    verb_entries = globals()["entries"]
    entries = {}  # latin -> (kind, fields)
    for number, fields in lexicon_lines(path):
        where = f"{path.name} line {number}"
        kind = fields[0]
        want = {"verb": 5, "compound": 7, "rank": 3}.get(kind)
        if want is None or len(fields) != want:
            faults.append(f"{where}: not a verb, compound or rank line: {fields!r}")
            continue
        if kind == "rank":
            continue
        latin, fa = fields[1], fields[2]
        try:
            for word in latin.split(" "):
                letters(word)
            for word in fa.split(" "):
                persian(word, latin)
        except ValueError as error:
            faults.append(f"{where}: {error}")
        # A verb line may name a whole input of verblist.csv (bar xâstan); a compound has
        # a word before its light verb.
        if (kind == "compound" and " " not in latin) or not latin.endswith("an"):
            faults.append(f"{where}: {latin!r} is no {kind} infinitive")
        if fields[-1] not in ("1", "2", "3") or not fields[3].strip():
            faults.append(f"{where}: {latin!r} needs a gloss and a band of 1, 2 or 3")
        if kind == "compound" and (fields[4] not in LEXICON_TRANSITIVITY
                                   or fields[5] not in LEXICON_CLASSES):
            faults.append(f"{where}: {latin!r}: transitivity {fields[4]!r}, class {fields[5]!r}")
        if latin in entries:
            faults.append(f"{where}: {latin!r} listed twice")
            continue
        entries[latin] = (kind, fields)

    compounds = [latin for latin, (kind, _) in entries.items() if kind == "compound"]
    for verb in LIGHT_VERBS:
        if entries.get(verb, ("",))[0] != "verb":
            faults.append(f"{path.name}: the light verb {verb} has no verb line")
        if not any(latin.rsplit(" ", 1)[1] == verb for latin in compounds):
            faults.append(f"{path.name}: no compound of the light verb {verb}")

    for infinitive, _, fa_infinitive, _, transitivity in verb_entries():
        entry = entries.get(infinitive)
        if entry is None:
            faults.append(f"{path.name}: {infinitive} of verblist.csv has no gloss")
            continue
        if entry[1][2] != fa_infinitive:
            faults.append(f"{path.name}: {infinitive} is {entry[1][2]}, spelling.txt {fa_infinitive}")
        if entry[0] == "compound" and entry[1][4] != TRANSITIVITY[transitivity]:
            faults.append(f"{path.name}: {infinitive} is {entry[1][4]}, grammar.txt "
                          f"{TRANSITIVITY[transitivity]}")

    have, hold = set(DASHTAN_HAVE.split()), set(DASHTAN_HOLD.split())
    for latin in compounds:
        word, verb = latin.rsplit(" ", 1)
        verb_class = entries[latin][1][5]
        if verb != "dâštan":
            if verb_class in ("have", "hold"):
                faults.append(f"{path.name}: {latin}: have and hold are dâštan's classes")
            continue
        listed = "have" if word in have else "hold" if word in hold else None
        if listed and verb_class != listed:
            faults.append(f"{path.name}: {latin} is {verb_class!r}, grammar.txt {listed}")

    frequency = folder / "frequency.txt"
    if frequency.exists():
        ranks = set()
        stale = 0
        for number, fields in lexicon_lines(frequency):
            if fields[0] != "rank" or len(fields) != 3 or not fields[2].isdigit():
                faults.append(f"{frequency.name} line {number}: not a rank line")
            elif fields[2] in ranks:
                faults.append(f"{frequency.name} line {number}: rank {fields[2]} twice")
            stale += fields[1] not in entries
            ranks.add(fields[2])
        # A rank of a verb the lexicon no longer lists does no harm: the program ranks
        # the rest and a new verb by its band. Say so, so that the ranks are made again.
        if stale:
            print(f"{frequency.name}: {stale} ranks name verbs lexicon.txt lacks; run "
                  f"{Path(__file__).name} --counts TREEBANK", file=sys.stderr)
    return faults


FREQUENCY_HEADER = """\
# Morvelka's verb ranks: how common each verb of lexicon.txt is, 1 the commonest, as
# rank lines in lexicon.txt's format. Written by data/make_verblist.py --counts; edit
# lexicon.txt, not this file. The program orders Find's readings and suggestions by them.
#
# Where the counts come from: the Persian Dependency Treebank (PerDT, Rasooli et al.
# 2013) as Universal Dependencies gives it, its development part (fa_perdt-ud-dev,
# {sentences} sentences of news and literary prose), counted by lemma: each verb by its
# lemma, each compound verb by its compound:lvc words and the verb they belong to. Each
# verb's band in lexicon.txt (from dictionaries and grammars: 1 the commonest) orders
# first; within a band the counts do, then the file order for the verbs they do not
# reach. No larger Persian frequency list is packaged in Debian (aspell-fa and myspell-fa
# are word lists without counts), nor could npm's registry be searched for one.
#
#   rank<TAB>LATIN<TAB>RANK
"""


def counts(treebank, folder):
    """frequency.txt's bytes: the lexicon's verbs ranked by their counts in the treebank."""
    path = folder / "lexicon.txt"
    lexicon = [(fields[1], fields[2], int(fields[-1])) for _, fields in lexicon_lines(path)
               if fields[0] in ("verb", "compound") and len(fields) in (5, 7)]
    by_persian = {}
    for latin, fa, _ in lexicon:
        by_persian.setdefault(fa.replace("\u200c", ""), latin)
    found = {}
    sentences = 0
    for block in Path(treebank).read_text(encoding="utf-8").split("\n\n"):
        words = [line.split("\t") for line in block.split("\n")
                 if line and not line.startswith("#")]
        words = [w for w in words if len(w) == 10 and w[0].isdigit()]
        if not words:
            continue
        sentences += 1
        light = {}
        for w in words:
            if w[7] == "compound:lvc":
                light.setdefault(w[6], []).append(w)
        for w in words:
            if w[3] != "VERB":
                continue
            infinitive = w[2].replace("\u200c", "") + "ن"
            parts = sorted(light.get(w[0], []), key=lambda part: int(part[0]))
            whole = " ".join([part[2] for part in parts] + [infinitive])
            latin = by_persian.get(whole) if parts else None
            # A word right before the verb that makes a compound of the lexicon with it,
            # however the treebank attaches it (باز کرد: an adjective, xcomp).
            before = next((x for x in words if x[0] == str(int(w[0]) - 1) and x[6] == w[0]),
                          None)
            if not latin and before is not None:
                latin = by_persian.get(before[2].replace("\u200c", "") + " " + infinitive)
            latin = latin or by_persian.get(infinitive)
            if latin:
                found[latin] = found.get(latin, 0) + 1
    order = {latin: i for i, (latin, _, _) in enumerate(lexicon)}
    bands = {latin: band for latin, _, band in lexicon}
    # The band first: the dictionaries' three steps of commonness hold for every entry,
    # and a few thousand sentences of news count too few of the rest to overrule them
    # (gošudan, the news's "to open", before bâz kardan). The counts order each band.
    ranked = sorted(order, key=lambda latin: (bands[latin], -found.get(latin, 0),
                                              order[latin]))
    lines = [f"rank\t{latin}\t{rank}\n" for rank, latin in enumerate(ranked, 1)]
    return (FREQUENCY_HEADER.format(sentences=sentences) + "".join(lines)).encode("utf-8")


def main(argv):
    folder = Path(__file__).resolve().parent
    if argv[1:2] == ["--counts"] and len(argv) == 3:
        (folder / "frequency.txt").write_bytes(counts(argv[2], folder))
        print(f"{folder / 'frequency.txt'}: ranks from {argv[2]}")
        return 0
    wanted = {folder / "verblist.csv": csv_bytes(), folder / "spelling.txt": spelling_bytes(),
              folder / "grammar.txt": grammar_bytes()}
    if argv[1:] == ["--check"]:
        stale = [path for path, data in wanted.items()
                 if not path.exists() or path.read_bytes() != data]
        for path in stale:
            print(f"{path} is not what {Path(__file__).name} writes; run it and commit them",
                  file=sys.stderr)
        faults = lexicon_faults(folder)
        for fault in faults:
            print(fault, file=sys.stderr)
        return 1 if stale or faults else 0
    if argv[1:]:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    for path, data in wanted.items():
        path.write_bytes(data)
    print(f"{folder / 'verblist.csv'}: {len(entries())} entries")
    print(f"{folder / 'spelling.txt'}: {len(entries())} verbs, {len(words())} words")
    print(f"{folder / 'grammar.txt'}: {len(grammar())} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
