// The sound player control that every sounding window carries as soundPlayer.
#pragma once

#include "sound.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

namespace pairlo {

class SoundPlayer : public QWidget {
    Q_OBJECT
public:
    explicit SoundPlayer(SoundDevice& device, QWidget* parent = nullptr);

    // Stops the currently playing wave file. Returns TRUE if successful.
    bool stop();
    // Plays the wave file specified in the 'file' property. Returns TRUE if successful.
    bool play();

    // Returns/sets the filename of the wave file to play.
    QString file() const { return waveFile; }
    void setFile(const QString& vData);
    // Returns/sets whether the control will wait for a wave file to finish playing before
    // returning control to the program.
    bool synchronous() const { return synch; }
    void setSynchronous(bool value);
    // Returns/sets whether a wave file currently playing is interrupted in order to play a new
    // wave file.
    bool interrupts() const { return forcePlay; }
    void setInterrupts(bool value);
    // Returns/sets whether the wave file is played in a loop.
    bool loops() const { return loopWave; }
    void setLoops(bool value);

    // The flag word play passes for the current switches.
    std::uint32_t flagWord() const;

    // A newly placed control: empty file, interrupts on, synchronous and loops off.
    void resetProperties();
    // Restores the five persisted properties; a name absent from the store takes its default.
    void readProperties(const QVariantMap& store);
    // Writes the five persisted properties; only values that differ from the defaults are kept.
    QVariantMap writeProperties() const;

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
