#!/usr/bin/env python3
"""Writes verblist.csv, the verb list that ships beside the program, and spelling.txt, the
Persian spelling of its verbs and of the words typed before them, from the tables below.

    python3 data/make_verblist.py           # rewrite data/verblist.csv and data/spelling.txt
    python3 data/make_verblist.py --check   # exit 1 when either is not what the tables give

Both files ship and stay committed; edit the tables here, run the script, and commit all
three. The tables are also the place to read what an entry means: each row of the verb
table is

    infinitive   Persian infinitive   stored present stem   Persian present stem   meaning

and each row of the word table a word typed before a verb (dust in dust dâštan, bar in
bar gaštan) and its Persian spelling.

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
    entry for an infinitive is ever found, so a second one could only mislead;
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

import sys
import unicodedata
from pathlib import Path

# infinitive, Persian infinitive, stored present stem, Persian present stem, meaning
VERBS = """
afgandan      افگندن      afgan     افگن      to throw, to cast
afkandan      افکندن      afkan     افکن      to throw, to cast
afrâštan      افراشتن     afrâz     افراز     to raise, to hoist
afrâxtan      افراختن     afrâz     افراز     to raise, to hoist
afruxtan      افروختن     afruz     افروز     to kindle, to light
afsordan      افسردن      afsor     افسر      to freeze, to wither
afšândan      افشاندن     afšân     افشان     to scatter, to sprinkle
afšordan      افشردن      afšâr     افشار     to press, to squeeze
afzudan       افزودن      afzâ      افزا      to add, to increase
anbâštan      انباشتن     anbâr     انبار     to heap up, to fill
andâxtan      انداختن     andâz     انداز     to throw
andišidan     اندیشیدن    andiš     اندیش     to think, to ponder
andudan       اندودن      andâ      اندا      to coat, to plaster
anduxtan      اندوختن     anduz     اندوز     to save up, to gather
angixtan      انگیختن     angiz     انگیز     to stir up, to arouse
anjâmidan     انجامیدن    anjâm     انجام     to lead to, to end in
arzidan       ارزیدن      arz       ارز       to be worth
âfaridan      آفریدن      âfarin    آفرین     to create
âgandan       آگندن       âgan      آگن       to fill, to stuff
âgâhândan     آگاهاندن    âgâhân    آگاهان    to inform
âhanjidan     آهنجیدن     âhanj     آهنج      to draw (a sword)
âhixtan       آهیختن      âhanj     آهنج      to draw (a sword)
âkandan       آکندن       âkan      آکن       to fill, to stuff
âludan        آلودن       âlâ       آلا       to soil, to pollute
âmadan        آمدن        â         آ         to come
âmâsidan      آماسیدن     âmâs      آماس      to swell
âmixtan       آمیختن      âmiz      آمیز      to mix, to mingle
âmorzidan     آمرزیدن     âmorz     آمرز      to forgive (of God)
âmuxtan       آموختن      âmuz      آموز      to learn, to teach
âqâzidan      آغازیدن     âqâz      آغاز      to begin
ârâmidan      آرامیدن     ârâm      آرام      to rest, to calm down
ârâstan       آراستن      ârâ       آرا       to adorn, to arrange
ârmidan       آرمیدن      ârm       آرم       to rest, to repose
âsâyidan      آساییدن     âsâ       آسا       to rest
âsudan        آسودن       âsâ       آسا       to rest
âšâmidan      آشامیدن     âšâm      آشام      to drink
âšoftan       آشفتن       âšub      آشوب      to disturb, to be upset
âšubidan      آشوبیدن     âšub      آشوب      to be agitated
âvardan       آوردن       âvar      آور       to bring
âvixtan       آویختن      âviz      آویز      to hang
âvordan       آوردن       âvar      آور       to bring
âzmudan       آزمودن      âzmâ      آزما      to test, to try
âzordan       آزردن       âzâr      آزار      to hurt, to offend
bal'idan      بلعیدن      bal'      بلع       to swallow
bastan        بستن        band      بند       to tie, to close
baxšidan      بخشیدن      baxš      بخش       to give, to forgive
baxšudan      بخشودن      baxšâ     بخشا      to forgive, to pardon
bâftan        بافتن       bâf       باف       to weave, to knit
bâlândan      بالاندن     bâlân     بالان     to make grow
bâlidan       بالیدن      bâl       بال       to grow, to take pride
bârândan      باراندن     bârân     باران     to make rain, to shower
bâridan       باریدن      bâr       بار       to rain
bâxtan        باختن       bâz       باز       to lose (a game)
bixtan        بیختن       biz       بیز       to sift
bordan        بردن        bar       بر        to carry, to take away
boridan       بریدن       bor       بر        to cut
budan         بودن        bâš       باش       to be
busidan       بوسیدن      bus       بوس       to kiss
buyidan       بوییدن      bu        بو        to smell, to sniff
chakândan     چکاندن      chakân    چکان      to pull (a trigger), to drip
chakidan      چکیدن       chak      چک        to drip
chamidan      چمیدن       cham      چم        to strut
chapândan     چپاندن      chapân    چپان      to cram in
chapidan      چپیدن       chap      چپ        to cram in
charândan     چراندن      charân    چران      to graze (a flock)
charbidan     چربیدن      charb     چرب       to outweigh, to prevail
charidan      چریدن       char      چر        to graze
charxândan    چرخاندن     charxân   چرخان     to turn, to spin
charxidan     چرخیدن      charx     چرخ       to turn, to revolve
chasbândan    چسباندن     chasbân   چسبان     to stick, to glue
chasbidan     چسبیدن      chasb     چسب       to stick, to adhere
chaspidan     چسپیدن      chasp     چسپ       to stick, to adhere
chašândan     چشاندن      chašân    چشان      to let taste
chašidan      چشیدن       chaš      چش        to taste
châpidan      چاپیدن      châp      چاپ       to plunder
châyidan      چاییدن      châ       چا        to catch a cold
chekândan     چکاندن      chekân    چکان      to pull (a trigger), to drip
chekidan      چکیدن       chek      چک        to drip
chelândan     چلاندن      chelân    چلان      to wring, to squeeze
chidan        چیدن        chin      چین       to pick, to arrange
damândan      دماندن      damân     دمان      to make sprout, to blow into
damidan       دمیدن       dam       دم        to blow, to breathe
daridan       دریدن       dar       در        to tear
davândan      دواندن      davân     دوان      to make run
davidan       دویدن       dow       دو        to run
dâdan         دادن        deh       ده        to give
dânestan      دانستن      dân       دان       to know
dâštan        داشتن       dâr       دار       to have
derafšidan    درفشیدن     derafš    درفش      to glitter
deravidan     درویدن      derow     درو       to reap, to mow
deraxšidan    درخشیدن     deraxš    درخش      to shine
didan         دیدن        bin       بین       to see
dozdidan      دزدیدن      dozd      دزد       to steal
dušidan       دوشیدن      duš       دوش       to milk
duxtan        دوختن       duz       دوز       to sew
engâštan      انگاشتن     engâr     انگار     to suppose, to imagine
fahmândan     فهماندن     fahmân    فهمان     to make understand
fahmidan      فهمیدن      fahm      فهم       to understand
farâmušidan   فراموشیدن   farâmuš   فراموش    to forget
farhixtan     فرهیختن     farhanj   فرهنج     to educate, to refine
fariftan      فریفتن      farib     فریب      to deceive
farmudan      فرمودن      farmâ     فرما      to command, to deign
farsudan      فرسودن      farsâ     فرسا      to wear out
ferestâdan    فرستادن     ferest    فرست      to send
fešândan      فشاندن      fešân     فشان      to scatter, to sprinkle
fešordan      فشردن       fešâr     فشار      to press, to squeeze
foruxtan      فروختن      foruš     فروش      to sell
gandidan      گندیدن      gand      گند       to rot
gardândan     گرداندن     gardân    گردان     to turn, to manage
gardidan      گردیدن      gard      گرد       to turn, to become, to stroll
gaštan        گشتن        gard      گرد       to turn, to become, to wander
gazidan       گزیدن       gaz       گز        to bite, to sting
geravidan     گرویدن      gerow     گرو       to incline to, to convert
gerâyidan     گراییدن     gerâ      گرا       to incline, to tend
gereftan      گرفتن       gir       گیر       to take, to get
geristan      گریستن      gery      گری       to weep
geryândan     گریاندن     geryân    گریان     to make cry
godâxtan      گداختن      godâz     گداز      to melt
goftan        گفتن        gu        گو        to say
gomârdan      گماردن      gomâr     گمار      to appoint, to assign
gomâštan      گماشتن      gomâr     گمار      to appoint
gonjândan     گنجاندن     gonjân    گنجان     to fit in, to include
gonjidan      گنجیدن      gonj      گنج       to fit, to be contained
gorixtan      گریختن      goriz     گریز      to flee
gorizândan    گریزاندن    gorizân   گریزان    to put to flight
gosastan      گسستن       gosal     گسل       to break off, to sever
gosixtan      گسیختن      gosal     گسل       to break off, to tear apart
gostardan     گستردن      gostar    گستر      to spread
gošâdan       گشادن       gošâ      گشا       to open
gošudan       گشودن       gošâ      گشا       to open
gozarândan    گذراندن     gozarân   گذران     to spend (time), to pass
gozaštan      گذشتن       gozar     گذر       to pass
gozârdan      گزاردن      gozâr     گزار      to perform, to pay (thanks)
gozâštan      گذاشتن      gozâr     گذار      to put, to let
gozidan       گزیدن       gozin     گزین      to choose
guzidan       گوزیدن      guz       گوز       to break wind
harâsândan    هراساندن    harâsân   هراسان    to frighten
harâsidan     هراسیدن     harâs     هراس      to fear
heštan        هشتن        hel       هل        to leave, to let
istâdan       ایستادن     ist       ایست      to stand, to stop
jahândan      جهاندن      jahân     جهان      to make jump
jahidan       جهیدن       jah       جه        to jump
jangidan      جنگیدن      jang      جنگ       to fight
jastan        جستن        jah       جه        to jump, to leap
javidan       جویدن       jow       جو        to chew
jombidan      جنبیدن      jomb      جنب       to move, to stir
jonbândan     جنباندن     jonbân    جنبان     to move, to shake
jonbidan      جنبیدن      jonb      جنب       to move, to stir
jostan        جستن        ju        جو        to seek, to search
jušândan      جوشاندن     jušân     جوشان     to boil
jušidan       جوشیدن      juš       جوش       to boil
juyidan       جوییدن      ju        جو        to seek, to search
kafidan       کفیدن       kaf       کف        to split, to crack
kandan        کندن        kan       کن        to dig, to pull out
kapidan       کپیدن       kap       کپ        to hole up, to lie down to sleep
kardan        کردن        kon       کن        to do, to make
kâftan        کافتن       kâf       کاف       to split, to cleave
kâhidan       کاهیدن      kâh       کاه       to decrease, to diminish
kâstan        کاستن       kâh       کاه       to decrease, to diminish
kâštan        کاشتن       kâr       کار       to sow, to plant
kâvidan       کاویدن      kâv       کاو       to dig, to explore
kešândan      کشاندن      kešân     کشان      to drag, to draw along
kešidan       کشیدن       keš       کش        to pull, to draw, to smoke
keštan        کشتن        kâr       کار       to sow, to plant
koštan        کشتن        koš       کش        to kill
kubidan       کوبیدن      kub       کوب       to pound, to beat
kuchândan     کوچاندن     kuchân    کوچان     to move (people), to relocate
kuchidan      کوچیدن      kuch      کوچ       to migrate
kuftan        کوفتن       kub       کوب       to pound, to beat
kušidan       کوشیدن      kuš       کوش       to strive, to try
kuštan        کشتن        koš       کش        to kill
lamidan       لمیدن       lam       لم        to recline, to lounge
langidan      لنگیدن      lang      لنگ       to limp
laqzândan     لغزاندن     laqzân    لغزان     to make slip
laqzidan      لغزیدن      laqz      لغز       to slip, to slide
larzândan     لرزاندن     larzân    لرزان     to shake, to make tremble
larzidan      لرزیدن      larz      لرز       to tremble, to shake
lâfidan       لافیدن      lâf       لاف       to boast
lisidan       لیسیدن      lis       لیس       to lick
lulidan       لولیدن      lul       لول       to wriggle, to writhe
mâlidan       مالیدن      mâl       مال       to rub
mândan        ماندن       mân       مان       to stay, to remain
mânestan      مانستن      mân       مان       to resemble
mâsidan       ماسیدن      mâs       ماس       to curdle, to set
mekidan       مکیدن       mek       مک        to suck
mirândan      میراندن     mirân     میران     to kill, to deaden
mordan        مردن        mir       میر       to die
muyidan       موییدن      mu        مو        to mourn, to lament
nahâdan       نهادن       neh       نه        to put, to place
nahibidan     نهیبیدن     nahib     نهیب      to shout at, to scare
namudan       نمودن       namâ      نما       to show, to do, to seem
navardidan    نوردیدن     navard    نورد      to travel through, to roll up
navâxtan      نواختن      navâz     نواز      to play (an instrument), to caress
nâlidan       نالیدن      nâl       نال       to moan, to lament
nâmidan       نامیدن      nâm       نام       to name, to call
nâzidan       نازیدن      nâz       ناز       to take pride
negaristan    نگریستن     negar     نگر       to look, to regard
negâštan      نگاشتن      negâr     نگار      to write, to paint
nehâdan       نهادن       neh       نه        to put, to place
nekuhidan     نکوهیدن     nekuh     نکوه      to blame, to reproach
nemudan       نمودن       namâ      نما       to show, to do, to seem
nešastan      نشستن       nešin     نشین      to sit
nešândan      نشاندن      nešân     نشان      to seat, to plant
neveštan      نوشتن       nevis     نویس      to write
niyušidan     نیوشیدن     niyuš     نیوش      to listen
nušândan      نوشاندن     nušân     نوشان     to give to drink
nušidan       نوشیدن      nuš       نوش       to drink
oftâdan       افتادن      oft       افت       to fall
parastidan    پرستیدن     parast    پرست      to worship
parâkandan    پراکندن     parâkan   پراکن     to scatter, to disperse
parândan      پراندن      parân     پران      to make fly, to scare off
pardâxtan     پرداختن     pardâz    پرداز     to pay, to deal with
parhixtan     پرهیختن     parhiz    پرهیز     to abstain, to avoid
parhizidan    پرهیزیدن    parhiz    پرهیز     to abstain, to avoid
paridan       پریدن       par       پر        to fly, to jump
parišidan     پریشیدن     pariš     پریش      to scatter, to be troubled
parvardan     پروردن      parvar    پرور      to raise, to nurture
parvaridan    پروریدن     parvar    پرور      to raise, to nurture
pasandidan    پسندیدن     pasand    پسند      to like, to approve
paziroftan    پذیرفتن     pazir     پذیر      to accept
pažmordan     پژمردن      pažmor    پژمر      to wither, to fade
pažuhidan     پژوهیدن     pažuh     پژوه      to research, to investigate
pâlâyidan     پالاییدن    pâlâ      پالا      to filter, to refine
pâludan       پالودن      pâlâ      پالا      to filter, to purify
pâšidan       پاشیدن      pâš       پاش       to scatter, to spray
pâyidan       پاییدن      pâ        پا        to watch, to guard, to last
pelekidan     پلکیدن      pelek     پلک       to hang about, to loiter
pendâštan     پنداشتن     pendâr    پندار     to suppose, to think
peymudan      پیمودن      peymâ     پیما      to measure, to traverse
peyvastan     پیوستن      peyvand   پیوند     to join
pichândan     پیچاندن     pichân    پیچان     to twist, to wrap
pichidan      پیچیدن      pich      پیچ       to twist, to turn
pirâstan      پیراستن     pirâ      پیرا      to trim, to adorn
pokidan       پکیدن       pok       پک        to burst, to split (with laughter)
porsidan      پرسیدن      pors      پرس       to ask
poxtan        پختن        paz       پز        to cook
pusândan      پوساندن     pusân     پوسان     to let rot
pusidan       پوسیدن      pus       پوس       to rot, to decay
pušândan      پوشاندن     pušân     پوشان     to cover, to dress
pušidan       پوشیدن      puš       پوش       to wear, to put on
puyidan       پوییدن      pu        پو        to run, to roam
qaltândan     غلتاندن     qaltân    غلتان     to roll
qaltidan      غلتیدن      qalt      غلت       to roll
qâpidan       قاپیدن      qâp       قاپ       to snatch
qeltândan     غلتاندن     qeltân    غلتان     to roll
qeltidan      غلتیدن      qelt      غلت       to roll
qonudan       غنودن       qonow     غنو       to doze, to rest
qorridan      غریدن       qorr      غر        to roar, to growl
raftan        رفتن        row       رو        to go
rahândan      رهاندن      rahân     رهان      to free, to rescue
rahidan       رهیدن       rah       ره        to escape, to be freed
ramândan      رماندن      ramân     رمان      to scare away
ramidan       رمیدن       ram       رم        to shy, to take fright
ranjândan     رنجاندن     ranjân    رنجان     to offend, to hurt
ranjidan      رنجیدن      ranj      رنج       to be offended, to suffer
raqsândan     رقصاندن     raqsân    رقصان     to make dance
raqsidan      رقصیدن      raqs      رقص       to dance
rasândan      رساندن      rasân     رسان      to deliver, to bring to
rasidan       رسیدن       ras       رس        to arrive, to reach
rastan        رستن        rah       ره        to escape, to be saved
raxšidan      رخشیدن      raxš      رخش       to shine, to sparkle
razmidan      رزمیدن      razm      رزم       to fight, to do battle
rândan        راندن       rân       ران       to drive
resândan      رساندن      resân     رسان      to deliver, to bring to
residan       رسیدن       res       رس        to arrive, to reach
reštan        رشتن        ris       ریس       to spin (thread)
risidan       ریسیدن      ris       ریس       to spin (thread)
rixtan        ریختن       riz       ریز       to pour, to spill
robudan       ربودن       robâ      ربا       to snatch, to kidnap
roftan        روفتن       rub       روب       to sweep
rombidan      رمبیدن      romb      رمب       to collapse, to cave in
rostan        رستن        ru        رو        to grow, to sprout
rubidan       روبیدن      rub       روب       to sweep
ruftan        روفتن       rub       روب       to sweep
ruyândan      رویاندن     ruyân     رویان     to grow (plants)
ruyidan       روییدن      ru        رو        to grow, to sprout
sanjidan      سنجیدن      sanj      سنج       to weigh, to measure
sarâyidan     سراییدن     sarâ      سرا       to sing, to compose
sâbidan       سابیدن      sâb       ساب       to rub, to grate
sâxtan        ساختن       sâz       ساز       to build, to make
sâyidan       ساییدن      sâ        سا        to rub, to grind
sepordan      سپردن       sepâr     سپار      to entrust, to hand over
sereštan      سرشتن       sereš     سرش       to knead, to mould
setadan       ستدن        setân     ستان      to take, to seize
setândan      ستاندن      setân     ستان      to take, to seize
setizidan     ستیزیدن     setiz     ستیز      to quarrel, to fight
setudan       ستودن       setâ      ستا       to praise
sezidan       سزیدن       sez       سز        to befit, to deserve
softan        سفتن        sonb      سنب       to pierce, to bore
sorândan      سراندن      sorân     سران      to slide, to push along
sorâyidan     سراییدن     sorâ      سرا       to sing, to compose
sorfidan      سرفیدن      sorf      سرف       to cough
soridan       سریدن       sor       سر        to slide, to slip
sorudan       سرودن       sorâ      سرا       to compose, to sing
sotudan       ستودن       setâ      ستا       to praise
sudan         سودن        sâ        سا        to rub, to grind
suxtan        سوختن       suz       سوز       to burn
suzândan      سوزاندن     suzân     سوزان     to burn (something)
šekanjidan    شکنجیدن     šekanj    شکنج      to pinch, to torment
šekastan      شکستن       šekan     شکن       to break
šekâftan      شکافتن      šekâf     شکاف      to split, to cleave
šekibidan     شکیبیدن     šekib     شکیب      to be patient
šekoftan      شکفتن       šekof     شکف       to blossom, to open
šekufândan    شکوفاندن    šekufân   شکوفان    to make blossom
šekufidan     شکوفیدن     šekuf     شکوف      to blossom
šemordan      شمردن       šemâr     شمار      to count
šenavândan    شنواندن     šenavân   شنوان     to make hear
šenâsândan    شناساندن    šenâsân   شناسان    to introduce, to make known
šenâxtan      شناختن      šenâs     شناس      to know, to recognize
šenidan       شنیدن       šenow     شنو       to hear
šenoftan      شنفتن       šenow     شنو       to hear
šenudan       شنودن       šenow     شنو       to hear
šetâbidan     شتابیدن     šetâb     شتاب      to hurry
šetâftan      شتافتن      šetâb     شتاب      to hurry, to hasten
šodan         شدن         šow       شو        to become
šomordan      شمردن       šomâr     شمار      to count
šostan        شستن        šu        شو        to wash
šurândan      شوراندن     šurân     شوران     to stir up, to incite
šuridan       شوریدن      šur       شور       to rebel, to rise up
tafsidan      تفسیدن      tafs      تفس       to get hot
talabidan     طلبیدن      talab     طلب       to ask for, to summon
tamargidan    تمرگیدن     tamarg    تمرگ      to plonk oneself down, to stay put
tanidan       تنیدن       tan       تن        to spin, to weave (a web)
tapândan      تپاندن      tapân     تپان      to cram in
tapidan       تپیدن       tap       تپ        to throb, to beat
tarakândan    ترکاندن     tarakân   ترکان     to burst, to blow up
tarakidan     ترکیدن      tarak     ترک       to burst, to crack
tarâšidan     تراشیدن     tarâš     تراش      to shave, to carve
tarâvidan     تراویدن     tarâv     تراو      to ooze, to seep
tarsândan     ترساندن     tarsân    ترسان     to frighten
tarsidan      ترسیدن      tars      ترس       to fear, to be afraid
tavânestan    توانستن     tavân     توان      can, to be able
tâbândan      تاباندن     tâbân     تابان     to shine on, to twist
tâbidan       تابیدن      tâb       تاب       to shine, to twist
tâftan        تافتن       tâb       تاب       to shine, to twist, to turn away
tâxtan        تاختن       tâz       تاز       to gallop, to attack
tâzândan      تازاندن     tâzân     تازان     to drive fast, to spur on
tâzidan       تازیدن      tâz       تاز       to gallop, to attack
tekândan      تکاندن      tekân     تکان      to shake
terekidan     ترکیدن      terek     ترک       to burst, to crack
torošidan     ترشیدن      toroš     ترش       to turn sour
toršidan      ترشیدن      torš      ترش       to turn sour
tupidan       توپیدن      tup       توپ       to scold, to snap at
tuxtan        توختن       tuz       توز       to take (revenge), to pay off
varzidan      ورزیدن      varz      ورز       to practise, to exercise
vazidan       وزیدن       vaz       وز        to blow (of the wind)
virâstan      ویراستن     virâ      ویرا      to edit, to correct
xalidan       خلیدن       xal       خل        to prick
xamândan      خماندن      xamân     خمان      to bend
xamidan       خمیدن       xam       خم        to bend, to stoop
xandândan     خنداندن     xandân    خندان     to make laugh
xandidan      خندیدن      xand      خند       to laugh
xarâmidan     خرامیدن     xarâm     خرام      to walk gracefully
xarâšidan     خراشیدن     xarâš     خراش      to scratch
xaridan       خریدن       xar       خر        to buy
xazidan       خزیدن       xaz       خز        to crawl, to creep
xâbândan      خواباندن    xâbân     خوابان    to put to sleep
xâbidan       خوابیدن     xâb       خواب      to sleep
xândan        خواندن      xân       خوان      to read, to sing
xârândan      خاراندن     xârân     خاران     to scratch
xâridan       خاریدن      xâr       خار       to itch, to scratch
xâstan        خواستن      xâh       خواه      to want
xâyidan       خاییدن      xâ        خا        to chew, to bite
xisândan      خیساندن     xisân     خیسان     to soak, to wet
xisidan       خیسیدن      xis       خیس       to get wet, to soak
xizândan      خیزاندن     xizân     خیزان     to raise, to make rise
xizidan       خیزیدن      xiz       خیز       to rise, to crawl
xoftan        خفتن        xâb       خواب      to sleep (classical stem xosb)
xorândan      خوراندن     xorân     خوران     to feed
xordan        خوردن       xor       خور       to eat
xorušidan     خروشیدن     xoruš     خروش      to roar, to cry out
xosbidan      خسبیدن      xosb      خسب       to sleep
xoškândan     خشکاندن     xoškân    خشکان     to dry
xoškidan      خشکیدن      xošk      خشک       to dry up
yâftan        یافتن       yâb       یاب       to find
yârestan      یارستن      yâr       یار       to dare
yâzidan       یازیدن      yâz       یاز       to reach out, to stretch
zadan         زدن         zan       زن        to hit, to strike
zâdan         زادن        zâ        زا        to give birth
zâridan       زاریدن      zâr       زار       to wail, to lament
zâyândan      زایاندن     zâyân     زایان     to deliver (a baby)
zâyidan       زاییدن      zâ        زا        to give birth
zibidan       زیبیدن      zib       زیب       to suit, to become (someone)
zistan        زیستن       ziy       زی        to live
zodudan       زدودن       zodâ      زدا       to wipe off, to remove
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
kamak         کمک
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


def sort_key(word):
    return [ALPHABET.index(letter) for letter in letters(word)]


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
    """(infinitive, stem, Persian infinitive, Persian stem) of every verb, sorted."""
    rows = []
    seen = set()
    for infinitive, fa_infinitive, stem, fa_stem, _meaning in table(VERBS, 5, "verb table"):
        letters(infinitive)
        letters(stem)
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
        rows.append((infinitive, stem, fa_infinitive, fa_stem))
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


def csv_bytes():
    text = "".join(f"{infinitive},{stem}\r\n" for infinitive, stem, _, _ in entries())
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
"""


def spelling_bytes():
    lines = [f"verb\t{infinitive}\t{fa_infinitive}\t{fa_stem}\n"
             for infinitive, _, fa_infinitive, fa_stem in entries()]
    lines += [f"word\t{word}\t{fa_word}\n" for word, fa_word in words()]
    return (SPELLING_HEADER + "".join(lines)).encode("utf-8")


def main(argv):
    folder = Path(__file__).resolve().parent
    wanted = {folder / "verblist.csv": csv_bytes(), folder / "spelling.txt": spelling_bytes()}
    if argv[1:] == ["--check"]:
        stale = [path for path, data in wanted.items()
                 if not path.exists() or path.read_bytes() != data]
        for path in stale:
            print(f"{path} is not what {Path(__file__).name} writes; run it and commit both",
                  file=sys.stderr)
        return 1 if stale else 0
    if argv[1:]:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    for path, data in wanted.items():
        path.write_bytes(data)
    print(f"{folder / 'verblist.csv'}: {len(entries())} entries")
    print(f"{folder / 'spelling.txt'}: {len(entries())} verbs, {len(words())} words")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
