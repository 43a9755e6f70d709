// From the Listen key to the sound's start in the Forms window, and the yardstick for it:
// the synthesizer's own time for the same form. The window makes the sound on a thread
// of its own and plays it when ready; an output that notes the time of play() stands for
// the sound device, so that the figure is the program's and not a device's.
//
//     listen_latency [ROUNDS]
//
// Prints the median of each, in milliseconds: "listen 31.2 synth 30.8".
#include "AudioOutput.h"
#include "Conjugation.h"
#include "EspeakSynthesizer.h"
#include "FormsWindow.h"
#include "Pronunciation.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"
#include "VerbList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

class TimedOutput final : public mrk::AudioOutput
{
public:
    bool isAvailable() const override
    {
        return true;
    }
    QString unavailableReason() const override
    {
        return QString();
    }
    void play(const mrk::Speech &) override
    {
        elapsed = timer.nsecsElapsed();
        loop.quit();
    }
    void stop() override {}

    QElapsedTimer timer;
    qint64 elapsed = 0;
    QEventLoop loop;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    mrk::EspeakSynthesizer synthesizer;
    if (!synthesizer.isAvailable()) {
        std::fprintf(stderr, "listen_latency: %s\n", qPrintable(synthesizer.unavailableReason()));
        return 2;
    }
    const mrk::VerbList list{u"kardan"_s, u"kon"_s};
    TimedOutput output;
    mrk::RecordingMessageBoxes boxes;
    mrk::RecordingFileDialogs dialogs;
    mrk::FormsWindow window(boxes, dialogs);
    window.setForms(mrk::Conjugation(u"kardan"_s, list).table());
    window.setSpeech(&synthesizer, &output);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "listen_latency: the window did not become active\n");
        return 2;
    }
    auto *table = window.findChild<QTableView *>(u"grdForms"_s);
    // The Future Subjunctive, man: the longest form of the table.
    table->setCurrentIndex(table->model()->index(13, 0));
    table->setFocus();
    const QString ipa = mrk::Pronunciation(u"kardan"_s, list).ipa({13, 0});

    QTimer patience; // never waits for ever: a sound not ready in ten seconds ends a round
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &output.loop, &QEventLoop::quit);
    std::vector<double> listen;
    std::vector<double> synth;
    for (int i = 0; i < rounds; ++i) {
        output.timer.start();
        output.elapsed = -1;
        QTest::keyClick(table, Qt::Key_L, Qt::ControlModifier);
        patience.start(10000);
        if (output.elapsed < 0)
            output.loop.exec();
        patience.stop();
        if (output.elapsed < 0) {
            std::fprintf(stderr, "listen_latency: nothing was played\n");
            return 1;
        }
        listen.push_back(double(output.elapsed) / 1e6);

        QElapsedTimer alone;
        alone.start();
        const auto speech = synthesizer.say(ipa);
        synth.push_back(double(alone.nsecsElapsed()) / 1e6);
        if (!speech)
            return 1;
    }
    std::printf("listen %.1f synth %.1f\n", median(listen), median(synth));
    return 0;
}
