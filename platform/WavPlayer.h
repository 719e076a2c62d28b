// The WAV player: holds the file to play when an alarm fires and plays it once through
// QSoundEffect, returning at once; a file that cannot be played gives no sound at all.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSoundEffect;

namespace qem {

class WavPlayer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WavPlayer)
public:
    explicit WavPlayer(QObject* parent = nullptr);
    ~WavPlayer() override;

    const QString& fileName() const { return fileName_; }
    // Taken as it stands: a name of no file shows only when it is played.
    void setFileName(const QString& name) { fileName_ = name; }

    // Stops a sound still playing and starts the file's, without looping and without waiting.
    void play();

    // Test code only: the hook is called with the file name in place of playing it; an empty
    // hook restores the sound.
    static void setPlayHookForTesting(std::function<void(const QString& file)> hook);

private:
    QString fileName_;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace qem
