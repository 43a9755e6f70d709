// Runs saved fuzz inputs through the same checks as the libFuzzer targets, with any
// compiler: fuzz_replay FOLDER...  Each file is checked by the target its folder is named
// after (corpus/fuzz_verblist/..., regressions/fuzz_conjugate_page/...). A folder that does
// not exist holds no inputs; every target needs at least one input in all, so that a
// wrong path cannot pass unnoticed.
#include "ConjugatePageCheck.h"
#include "DeckCheck.h"
#include "FindCheck.h"
#include "PersianScriptCheck.h"
#include "VerbListCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

using Check = QString (*)(QByteArrayView);

const QMap<QString, Check> &checks()
{
    static const QMap<QString, Check> byTarget = {
        {u"fuzz_verblist"_s, &mrk::VerbListCheck::failure},
        {u"fuzz_conjugate_page"_s, &mrk::ConjugatePageCheck::failure},
        {u"fuzz_persian_script"_s, &mrk::PersianScriptCheck::failure},
        {u"fuzz_find"_s, &mrk::FindCheck::failure},
        {u"fuzz_deck"_s, &mrk::DeckCheck::failure},
    };
    return byTarget;
}

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QMap<QString, int> replayed;
    int failures = 0;
    for (int a = 1; a < argc; ++a) {
        const QString folder = QString::fromLocal8Bit(argv[a]);
        if (!QFileInfo(folder).isDir()) {
            print(u"no folder "_s + folder);
            continue;
        }
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QString target = file.dir().dirName();
            const auto check = checks().constFind(target);
            if (check == checks().cend()) {
                print(u"FAIL "_s + file.filePath() + u": no fuzz target is named "_s + target);
                ++failures;
                continue;
            }
            QFile in(file.filePath());
            if (!in.open(QIODevice::ReadOnly)) {
                print(u"FAIL "_s + file.filePath() + u": "_s + in.errorString());
                ++failures;
                continue;
            }
            // Printed first, so that a crash names the input it stopped on.
            print(u"---- "_s + file.filePath());
            const QString failure = (*check)(in.readAll());
            if (!failure.isEmpty()) {
                print(u"FAIL "_s + file.filePath() + u": "_s + failure);
                ++failures;
            }
            ++replayed[target];
        }
    }
    for (auto target = checks().cbegin(); target != checks().cend(); ++target) {
        const int count = replayed.value(target.key());
        print(u"%1: %2 inputs"_s.arg(target.key()).arg(count));
        if (count == 0) {
            print(u"FAIL no input for "_s + target.key());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
