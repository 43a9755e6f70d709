#!/usr/bin/env python3
"""Writes verblist.csv, the verb list that ships beside the program, from the table below.

    python3 data/make_verblist.py           # rewrite data/verblist.csv
    python3 data/make_verblist.py --check   # exit 1 when data/verblist.csv is not what the table gives

The CSV is the shipped file and stays committed; edit the table here, run the script, and
commit both. The table is also the place to read what an entry means: each row is

    infinitive   stored present stem   meaning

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
"""

import sys
from pathlib import Path

# infinitive, stored present stem, meaning
VERBS = """
afgandan      afgan     to throw, to cast
afkandan      afkan     to throw, to cast
afrâštan      afrâz     to raise, to hoist
afrâxtan      afrâz     to raise, to hoist
afruxtan      afruz     to kindle, to light
afsordan      afsor     to freeze, to wither
afšândan      afšân     to scatter, to sprinkle
afšordan      afšâr     to press, to squeeze
afzudan       afzâ      to add, to increase
anbâštan      anbâr     to heap up, to fill
andâxtan      andâz     to throw
andišidan     andiš     to think, to ponder
andudan       andâ      to coat, to plaster
anduxtan      anduz     to save up, to gather
angixtan      angiz     to stir up, to arouse
anjâmidan     anjâm     to lead to, to end in
arzidan       arz       to be worth
âfaridan      âfarin    to create
âgandan       âgan      to fill, to stuff
âgâhândan     âgâhân    to inform
âhanjidan     âhanj     to draw (a sword)
âhixtan       âhanj     to draw (a sword)
âkandan       âkan      to fill, to stuff
âludan        âlâ       to soil, to pollute
âmadan        â         to come
âmâsidan      âmâs      to swell
âmixtan       âmiz      to mix, to mingle
âmorzidan     âmorz     to forgive (of God)
âmuxtan       âmuz      to learn, to teach
âqâzidan      âqâz      to begin
ârâmidan      ârâm      to rest, to calm down
ârâstan       ârâ       to adorn, to arrange
ârmidan       ârm       to rest, to repose
âsâyidan      âsâ       to rest
âsudan        âsâ       to rest
âšâmidan      âšâm      to drink
âšoftan       âšub      to disturb, to be upset
âšubidan      âšub      to be agitated
âvardan       âvar      to bring
âvixtan       âviz      to hang
âvordan       âvar      to bring
âzmudan       âzmâ      to test, to try
âzordan       âzâr      to hurt, to offend
bal'idan      bal'      to swallow
bastan        band      to tie, to close
baxšidan      baxš      to give, to forgive
baxšudan      baxšâ     to forgive, to pardon
bâftan        bâf       to weave, to knit
bâlândan      bâlân     to make grow
bâlidan       bâl       to grow, to take pride
bârândan      bârân     to make rain, to shower
bâridan       bâr       to rain
bâxtan        bâz       to lose (a game)
bixtan        biz       to sift
bordan        bar       to carry, to take away
boridan       bor       to cut
budan         bâš       to be
busidan       bus       to kiss
buyidan       bu        to smell, to sniff
chakândan     chakân    to pull (a trigger), to drip
chakidan      chak      to drip
chamidan      cham      to strut
chapândan     chapân    to cram in
chapidan      chap      to cram in
charândan     charân    to graze (a flock)
charbidan     charb     to outweigh, to prevail
charidan      char      to graze
charxândan    charxân   to turn, to spin
charxidan     charx     to turn, to revolve
chasbândan    chasbân   to stick, to glue
chasbidan     chasb     to stick, to adhere
chaspidan     chasp     to stick, to adhere
chašândan     chašân    to let taste
chašidan      chaš      to taste
châpidan      châp      to plunder
châyidan      châ       to catch a cold
chekândan     chekân    to pull (a trigger), to drip
chekidan      chek      to drip
chelândan     chelân    to wring, to squeeze
chidan        chin      to pick, to arrange
damândan      damân     to make sprout, to blow into
damidan       dam       to blow, to breathe
daridan       dar       to tear
davândan      davân     to make run
davidan       dow       to run
dâdan         deh       to give
dânestan      dân       to know
dâštan        dâr       to have
derafšidan    derafš    to glitter
deravidan     derow     to reap, to mow
deraxšidan    deraxš    to shine
didan         bin       to see
dozdidan      dozd      to steal
dušidan       duš       to milk
duxtan        duz       to sew
engâštan      engâr     to suppose, to imagine
fahmândan     fahmân    to make understand
fahmidan      fahm      to understand
farâmušidan   farâmuš   to forget
farhixtan     farhanj   to educate, to refine
fariftan      farib     to deceive
farmudan      farmâ     to command, to deign
farsudan      farsâ     to wear out
ferestâdan    ferest    to send
fešândan      fešân     to scatter, to sprinkle
fešordan      fešâr     to press, to squeeze
foruxtan      foruš     to sell
gandidan      gand      to rot
gardândan     gardân    to turn, to manage
gardidan      gard      to turn, to become, to stroll
gaštan        gard      to turn, to become, to wander
gazidan       gaz       to bite, to sting
geravidan     gerow     to incline to, to convert
gerâyidan     gerâ      to incline, to tend
gereftan      gir       to take, to get
geristan      gery      to weep
geryândan     geryân    to make cry
godâxtan      godâz     to melt
goftan        gu        to say
gomârdan      gomâr     to appoint, to assign
gomâštan      gomâr     to appoint
gonjândan     gonjân    to fit in, to include
gonjidan      gonj      to fit, to be contained
gorixtan      goriz     to flee
gorizândan    gorizân   to put to flight
gosastan      gosal     to break off, to sever
gosixtan      gosal     to break off, to tear apart
gostardan     gostar    to spread
gošâdan       gošâ      to open
gošudan       gošâ      to open
gozarândan    gozarân   to spend (time), to pass
gozaštan      gozar     to pass
gozârdan      gozâr     to perform, to pay (thanks)
gozâštan      gozâr     to put, to let
gozidan       gozin     to choose
guzidan       guz       to break wind
harâsândan    harâsân   to frighten
harâsidan     harâs     to fear
heštan        hel       to leave, to let
istâdan       ist       to stand, to stop
jahândan      jahân     to make jump
jahidan       jah       to jump
jangidan      jang      to fight
jastan        jah       to jump, to leap
javidan       jow       to chew
jombidan      jomb      to move, to stir
jonbândan     jonbân    to move, to shake
jonbidan      jonb      to move, to stir
jostan        ju        to seek, to search
jušândan      jušân     to boil
jušidan       juš       to boil
juyidan       ju        to seek, to search
kafidan       kaf       to split, to crack
kandan        kan       to dig, to pull out
kapidan       kap       to hole up, to lie down to sleep
kardan        kon       to do, to make
kâftan        kâf       to split, to cleave
kâhidan       kâh       to decrease, to diminish
kâstan        kâh       to decrease, to diminish
kâštan        kâr       to sow, to plant
kâvidan       kâv       to dig, to explore
kešândan      kešân     to drag, to draw along
kešidan       keš       to pull, to draw, to smoke
keštan        kâr       to sow, to plant
koštan        koš       to kill
kubidan       kub       to pound, to beat
kuchândan     kuchân    to move (people), to relocate
kuchidan      kuch      to migrate
kuftan        kub       to pound, to beat
kušidan       kuš       to strive, to try
kuštan        koš       to kill
lamidan       lam       to recline, to lounge
langidan      lang      to limp
laqzândan     laqzân    to make slip
laqzidan      laqz      to slip, to slide
larzândan     larzân    to shake, to make tremble
larzidan      larz      to tremble, to shake
lâfidan       lâf       to boast
lisidan       lis       to lick
lulidan       lul       to wriggle, to writhe
mâlidan       mâl       to rub
mândan        mân       to stay, to remain
mânestan      mân       to resemble
mâsidan       mâs       to curdle, to set
mekidan       mek       to suck
mirândan      mirân     to kill, to deaden
mordan        mir       to die
muyidan       mu        to mourn, to lament
nahâdan       neh       to put, to place
nahibidan     nahib     to shout at, to scare
namudan       namâ      to show, to do, to seem
navardidan    navard    to travel through, to roll up
navâxtan      navâz     to play (an instrument), to caress
nâlidan       nâl       to moan, to lament
nâmidan       nâm       to name, to call
nâzidan       nâz       to take pride
negaristan    negar     to look, to regard
negâštan      negâr     to write, to paint
nehâdan       neh       to put, to place
nekuhidan     nekuh     to blame, to reproach
nemudan       namâ      to show, to do, to seem
nešastan      nešin     to sit
nešândan      nešân     to seat, to plant
neveštan      nevis     to write
niyušidan     niyuš     to listen
nušândan      nušân     to give to drink
nušidan       nuš       to drink
oftâdan       oft       to fall
parastidan    parast    to worship
parâkandan    parâkan   to scatter, to disperse
parândan      parân     to make fly, to scare off
pardâxtan     pardâz    to pay, to deal with
parhixtan     parhiz    to abstain, to avoid
parhizidan    parhiz    to abstain, to avoid
paridan       par       to fly, to jump
parišidan     pariš     to scatter, to be troubled
parvardan     parvar    to raise, to nurture
parvaridan    parvar    to raise, to nurture
pasandidan    pasand    to like, to approve
paziroftan    pazir     to accept
pažmordan     pažmor    to wither, to fade
pažuhidan     pažuh     to research, to investigate
pâlâyidan     pâlâ      to filter, to refine
pâludan       pâlâ      to filter, to purify
pâšidan       pâš       to scatter, to spray
pâyidan       pâ        to watch, to guard, to last
pelekidan     pelek     to hang about, to loiter
pendâštan     pendâr    to suppose, to think
peymudan      peymâ     to measure, to traverse
peyvastan     peyvand   to join
pichândan     pichân    to twist, to wrap
pichidan      pich      to twist, to turn
pirâstan      pirâ      to trim, to adorn
pokidan       pok       to burst, to split (with laughter)
porsidan      pors      to ask
poxtan        paz       to cook
pusândan      pusân     to let rot
pusidan       pus       to rot, to decay
pušândan      pušân     to cover, to dress
pušidan       puš       to wear, to put on
puyidan       pu        to run, to roam
qaltândan     qaltân    to roll
qaltidan      qalt      to roll
qâpidan       qâp       to snatch
qeltândan     qeltân    to roll
qeltidan      qelt      to roll
qonudan       qonow     to doze, to rest
qorridan      qorr      to roar, to growl
raftan        row       to go
rahândan      rahân     to free, to rescue
rahidan       rah       to escape, to be freed
ramândan      ramân     to scare away
ramidan       ram       to shy, to take fright
ranjândan     ranjân    to offend, to hurt
ranjidan      ranj      to be offended, to suffer
raqsândan     raqsân    to make dance
raqsidan      raqs      to dance
rasândan      rasân     to deliver, to bring to
rasidan       ras       to arrive, to reach
rastan        rah       to escape, to be saved
raxšidan      raxš      to shine, to sparkle
razmidan      razm      to fight, to do battle
rândan        rân       to drive
resândan      resân     to deliver, to bring to
residan       res       to arrive, to reach
reštan        ris       to spin (thread)
risidan       ris       to spin (thread)
rixtan        riz       to pour, to spill
robudan       robâ      to snatch, to kidnap
roftan        rub       to sweep
rombidan      romb      to collapse, to cave in
rostan        ru        to grow, to sprout
rubidan       rub       to sweep
ruftan        rub       to sweep
ruyândan      ruyân     to grow (plants)
ruyidan       ru        to grow, to sprout
sanjidan      sanj      to weigh, to measure
sarâyidan     sarâ      to sing, to compose
sâbidan       sâb       to rub, to grate
sâxtan        sâz       to build, to make
sâyidan       sâ        to rub, to grind
sepordan      sepâr     to entrust, to hand over
sereštan      sereš     to knead, to mould
setadan       setân     to take, to seize
setândan      setân     to take, to seize
setizidan     setiz     to quarrel, to fight
setudan       setâ      to praise
sezidan       sez       to befit, to deserve
softan        sonb      to pierce, to bore
sorândan      sorân     to slide, to push along
sorâyidan     sorâ      to sing, to compose
sorfidan      sorf      to cough
soridan       sor       to slide, to slip
sorudan       sorâ      to compose, to sing
sotudan       setâ      to praise
sudan         sâ        to rub, to grind
suxtan        suz       to burn
suzândan      suzân     to burn (something)
šekanjidan    šekanj    to pinch, to torment
šekastan      šekan     to break
šekâftan      šekâf     to split, to cleave
šekibidan     šekib     to be patient
šekoftan      šekof     to blossom, to open
šekufândan    šekufân   to make blossom
šekufidan     šekuf     to blossom
šemordan      šemâr     to count
šenavândan    šenavân   to make hear
šenâsândan    šenâsân   to introduce, to make known
šenâxtan      šenâs     to know, to recognize
šenidan       šenow     to hear
šenoftan      šenow     to hear
šenudan       šenow     to hear
šetâbidan     šetâb     to hurry
šetâftan      šetâb     to hurry, to hasten
šodan         šow       to become
šomordan      šomâr     to count
šostan        šu        to wash
šurândan      šurân     to stir up, to incite
šuridan       šur       to rebel, to rise up
tafsidan      tafs      to get hot
talabidan     talab     to ask for, to summon
tamargidan    tamarg    to plonk oneself down, to stay put
tanidan       tan       to spin, to weave (a web)
tapândan      tapân     to cram in
tapidan       tap       to throb, to beat
tarakândan    tarakân   to burst, to blow up
tarakidan     tarak     to burst, to crack
tarâšidan     tarâš     to shave, to carve
tarâvidan     tarâv     to ooze, to seep
tarsândan     tarsân    to frighten
tarsidan      tars      to fear, to be afraid
tavânestan    tavân     can, to be able
tâbândan      tâbân     to shine on, to twist
tâbidan       tâb       to shine, to twist
tâftan        tâb       to shine, to twist, to turn away
tâxtan        tâz       to gallop, to attack
tâzândan      tâzân     to drive fast, to spur on
tâzidan       tâz       to gallop, to attack
tekândan      tekân     to shake
terekidan     terek     to burst, to crack
torošidan     toroš     to turn sour
toršidan      torš      to turn sour
tupidan       tup       to scold, to snap at
tuxtan        tuz       to take (revenge), to pay off
varzidan      varz      to practise, to exercise
vazidan       vaz       to blow (of the wind)
virâstan      virâ      to edit, to correct
xalidan       xal       to prick
xamândan      xamân     to bend
xamidan       xam       to bend, to stoop
xandândan     xandân    to make laugh
xandidan      xand      to laugh
xarâmidan     xarâm     to walk gracefully
xarâšidan     xarâš     to scratch
xaridan       xar       to buy
xazidan       xaz       to crawl, to creep
xâbândan      xâbân     to put to sleep
xâbidan       xâb       to sleep
xândan        xân       to read, to sing
xârândan      xârân     to scratch
xâridan       xâr       to itch, to scratch
xâstan        xâh       to want
xâyidan       xâ        to chew, to bite
xisândan      xisân     to soak, to wet
xisidan       xis       to get wet, to soak
xizândan      xizân     to raise, to make rise
xizidan       xiz       to rise, to crawl
xoftan        xâb       to sleep (classical stem xosb)
xorândan      xorân     to feed
xordan        xor       to eat
xorušidan     xoruš     to roar, to cry out
xosbidan      xosb      to sleep
xoškândan     xoškân    to dry
xoškidan      xošk      to dry up
yâftan        yâb       to find
yârestan      yâr       to dare
yâzidan       yâz       to reach out, to stretch
zadan         zan       to hit, to strike
zâdan         zâ        to give birth
zâridan       zâr       to wail, to lament
zâyândan      zâyân     to deliver (a baby)
zâyidan       zâ        to give birth
zibidan       zib       to suit, to become (someone)
zistan        ziy       to live
zodudan       zodâ      to wipe off, to remove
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


def entries():
    rows = []
    seen = set()
    for number, line in enumerate(VERBS.strip().splitlines(), 1):
        parts = line.split(None, 2)
        if len(parts) != 3:
            raise ValueError(f"table line {number}: want infinitive, stem and meaning: {line!r}")
        infinitive, stem, _meaning = parts
        letters(infinitive)
        letters(stem)
        if not infinitive.endswith("an") or infinitive != infinitive.lower():
            raise ValueError(f"{infinitive!r}: not a lower-case infinitive")
        if infinitive in seen:
            raise ValueError(f"{infinitive!r}: listed twice; only the first entry would be found")
        seen.add(infinitive)
        rows.append((infinitive, stem))
    rows.sort(key=lambda row: sort_key(row[0]))
    return rows


def csv_bytes():
    text = "".join(f"{infinitive},{stem}\r\n" for infinitive, stem in entries())
    return text.encode("cp1252")


def main(argv):
    target = Path(__file__).resolve().parent / "verblist.csv"
    wanted = csv_bytes()
    if argv[1:] == ["--check"]:
        if target.read_bytes() != wanted:
            print(f"{target} is not what {Path(__file__).name} writes; run it and commit both",
                  file=sys.stderr)
            return 1
        return 0
    if argv[1:]:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    target.write_bytes(wanted)
    print(f"{target}: {len(entries())} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
