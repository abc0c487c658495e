// The sound player control that every sounding window carries as OmegaWave1.
#pragma once

#include "sound.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

namespace pairlo {

class OWave : public QWidget {
    Q_OBJECT
public:
    explicit OWave(SoundDevice& device, QWidget* parent = nullptr);

    // Stops the currently playing wave file. Returns TRUE if successful.
    bool StopWave();
    // Plays the wave file specified in the 'WaveFile' property. Returns TRUE if successful.
    bool PlayWave();

    // Returns/sets the filename of the wave file to play.
    QString WaveFile() const { return waveFile; }
    void setWaveFile(const QString& vData);
    // Returns/sets whether the control will wait for a wave file to finish playing before
    // returning control to the program.
    bool Synch() const { return synch; }
    void setSynch(bool value);
    // Returns/sets whether a wave file currently playing is interrupted in order to play a new
    // wave file.
    bool ForcePlay() const { return forcePlay; }
    void setForcePlay(bool value);
    // Returns/sets whether the wave file is played in a loop.
    bool LoopWave() const { return loopWave; }
    void setLoopWave(bool value);

    // The flag word PlayWave passes for the current switches.
    std::uint32_t flagWord() const;

    // A newly placed control: empty file, ForcePlay on, Synch and LoopWave off.
    void InitProperties();
    // Restores the five persisted properties; a name absent from the store takes its default.
    void ReadProperties(const QVariantMap& store);
    // Writes the five persisted properties; only values that differ from the defaults are kept.
    QVariantMap WriteProperties() const;

signals:
    // The containing window is told that a property changed, also when set to the same value.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SoundDevice& device;
    QString waveFile;
    bool synch = false;
    bool forcePlay = true;
    bool loopWave = false;
};

} // namespace pairlo
