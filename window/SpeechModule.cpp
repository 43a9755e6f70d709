#include "SpeechModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// What stands in for the voice and the device when the module cannot be loaded.
class MissingSynthesizer : public SpeechSynthesizer
{
public:
    explicit MissingSynthesizer(QString reason)
        : m_reason(std::move(reason))
    {}
    bool isAvailable() const override
    {
        return false;
    }
    QString unavailableReason() const override
    {
        return m_reason;
    }
    std::optional<Speech> say(const QString &) override
    {
        return std::nullopt;
    }

private:
    QString m_reason;
};

class MissingAudio : public AudioOutput
{
public:
    explicit MissingAudio(QString reason)
        : m_reason(std::move(reason))
    {}
    bool isAvailable() const override
    {
        return false;
    }
    QString unavailableReason() const override
    {
        return m_reason;
    }
    void play(const Speech &) override {}
    void stop() override {}

private:
    QString m_reason;
};

} // namespace

SpeechModule::Parts SpeechModule::load(const QString &folder)
{
    const QString path = QDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder)
                             .filePath(QString::fromUtf16(FileName));
    QLibrary library(path);
    Parts parts;
    // resolve loads the library if needed and returns null when either the file or the symbol is
    // missing, so one test covers both. The library stays loaded after the QLibrary object is
    // gone, which the returned objects need for their code.
    if (auto entry = reinterpret_cast<Entry>(library.resolve(EntryName))) {
        entry(&parts);
        // Half a pair is not accepted: both parts are then replaced below.
        if (parts.synthesizer && parts.audio)
            return parts;
    }
    const QString reason = u"The speech module could not be loaded (%1)."_s.arg(
        library.errorString());
    parts.synthesizer = std::make_unique<MissingSynthesizer>(reason);
    parts.audio = std::make_unique<MissingAudio>(reason);
    return parts;
}

} // namespace mrk
