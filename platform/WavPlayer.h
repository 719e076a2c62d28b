// The WAV player: holds the file to play when an alarm fires; it plays through QSoundEffect.
#pragma once

#include <QObject>
#include <QString>

namespace qem {

class WavPlayer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WavPlayer)
public:
    explicit WavPlayer(QObject* parent = nullptr);

    const QString& fileName() const { return fileName_; }
    // Taken as it stands: a name of no file shows only when it is played.
    void setFileName(const QString& name) { fileName_ = name; }

private:
    QString fileName_;
};

} // namespace qem
