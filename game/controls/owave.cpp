// The sound player control that every sounding window carries as OmegaWave1.
#include "owave.h"

#include "twips.h"

#include <QPainter>

namespace pairlo {

namespace {
// The control's width and height in twips; resizeEvent puts it back to this square size whenever
// anything else resizes it.
constexpr int ControlTwips = 480;
}

OWave::OWave(SoundDevice& device, QWidget* parent) : QWidget(parent), device(device) {
    setObjectName(QStringLiteral("OmegaWave1"));
    setFixedSize(twipsSize(ControlTwips, ControlTwips));
    // The control has no visible role in a running window.
    hide();
}

// Without a file name it returns false before the device is asked to play anything; otherwise the
// file goes to the device with the flag word that the three switches make.
bool OWave::PlayWave() {
    if (waveFile.isEmpty())
        return false;
    return device.playSound(waveFile, flagWord());
}

bool OWave::StopWave() {
    // Stopping uses the same playSound call as playing, with no file name and fixed flags, so
    // Synch, ForcePlay and LoopWave have no effect on it.
    return device.playSound(QString(), SND_ASYNC | SND_NODEFAULT);
}

std::uint32_t OWave::flagWord() const {
    // SND_NODEFAULT is always set and each switch may add one more flag. With the defaults (Synch
    // off, ForcePlay on, LoopWave off), the word is SND_NODEFAULT plus SND_ASYNC.
    std::uint32_t flags = SND_NODEFAULT;
    if (!synch)
        flags += SND_ASYNC;
    if (!forcePlay)
        flags += SND_NOSTOP;
    if (loopWave)
        flags += SND_LOOP;
    return flags;
}

// Each setter emits the same property name that ReadProperties and WriteProperties use as the
// store key.
void OWave::setWaveFile(const QString& vData) {
    waveFile = vData;
    emit propertyChanged(QStringLiteral("WaveFile"));
}

void OWave::setSynch(bool value) {
    synch = value;
    emit propertyChanged(QStringLiteral("Synch"));
}

void OWave::setForcePlay(bool value) {
    forcePlay = value;
    emit propertyChanged(QStringLiteral("ForcePlay"));
}

void OWave::setLoopWave(bool value) {
    loopWave = value;
    emit propertyChanged(QStringLiteral("LoopWave"));
}

// Unlike the setters, this sets the fields directly and emits no propertyChanged. Its values match
// the fallbacks in ReadProperties.
void OWave::InitProperties() {
    waveFile.clear();
    forcePlay = true;
    synch = false;
    loopWave = false;
}

void OWave::ReadProperties(const QVariantMap& store) {
    setEnabled(store.value(QStringLiteral("Enabled"), true).toBool());
    // The fields are assigned directly, so reading a store emits no propertyChanged.
    waveFile = store.value(QStringLiteral("WaveFile"), QString()).toString();
    synch = store.value(QStringLiteral("Synch"), false).toBool();
    forcePlay = store.value(QStringLiteral("ForcePlay"), true).toBool();
    loopWave = store.value(QStringLiteral("LoopWave"), false).toBool();
}

QVariantMap OWave::WriteProperties() const {
    // Only non-default values are stored. A control with just LoopWave on writes one key, and
    // ReadProperties fills in the other four from its defaults.
    QVariantMap store;
    if (!isEnabled())
        store.insert(QStringLiteral("Enabled"), false);
    if (!waveFile.isEmpty())
        store.insert(QStringLiteral("WaveFile"), waveFile);
    if (synch)
        store.insert(QStringLiteral("Synch"), true);
    if (!forcePlay)
        store.insert(QStringLiteral("ForcePlay"), false);
    if (loopWave)
        store.insert(QStringLiteral("LoopWave"), true);
    return store;
}

void OWave::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize fixed = twipsSize(ControlTwips, ControlTwips);
    // The comparison skips the resize when the size already fits.
    if (size() != fixed)
        resize(fixed);
}

void OWave::paintEvent(QPaintEvent*) {
    // The face: a green dot between green sound-wave arcs on a blue-to-red gradient.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs left to right across the full width.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(0, 0, 255));
    gradient.setColorAt(1, QColor(255, 0, 0));
    painter.fillRect(rect(), gradient);
    const QPointF centre(width() / 2.0, height() / 2.0);
    painter.setBrush(QColor(0, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 220, 0), 2));
    for (int radius : {7, 11, 15}) {
        const QRectF arc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        // Qt measures these angles in sixteenths of a degree. The first arc sweeps from -40° to
        // 40° on the right, the second from 140° to 220° on the left.
        painter.drawArc(arc, -40 * 16, 80 * 16);
        painter.drawArc(arc, 140 * 16, 80 * 16);
    }
}

} // namespace pairlo
