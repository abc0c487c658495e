// The sound player control that every sounding window carries as soundPlayer.
#include "sound_player.h"

#include "twips.h"

#include <QPainter>

namespace pairlo {

namespace {
constexpr int ControlTwips = 480;
}

SoundPlayer::SoundPlayer(SoundDevice& device, QWidget* parent) : QWidget(parent), device(device) {
    setObjectName(QStringLiteral("soundPlayer"));
    setFixedSize(twipsSize(ControlTwips, ControlTwips));
    // The control has no visible role in a running window.
    hide();
}

bool SoundPlayer::play() {
    if (waveFile.isEmpty())
        return false;
    return device.playSound(waveFile, flagWord());
}

bool SoundPlayer::stop() {
    return device.playSound(QString(), SND_ASYNC | SND_NODEFAULT);
}

std::uint32_t SoundPlayer::flagWord() const {
    std::uint32_t flags = SND_NODEFAULT;
    if (!synch)
        flags += SND_ASYNC;
    if (!forcePlay)
        flags += SND_NOSTOP;
    if (loopWave)
        flags += SND_LOOP;
    return flags;
}

void SoundPlayer::setFile(const QString& vData) {
    waveFile = vData;
    emit propertyChanged(QStringLiteral("WaveFile"));
}

void SoundPlayer::setSynchronous(bool value) {
    synch = value;
    emit propertyChanged(QStringLiteral("Synch"));
}

void SoundPlayer::setInterrupts(bool value) {
    forcePlay = value;
    emit propertyChanged(QStringLiteral("ForcePlay"));
}

void SoundPlayer::setLoops(bool value) {
    loopWave = value;
    emit propertyChanged(QStringLiteral("LoopWave"));
}

void SoundPlayer::resetProperties() {
    waveFile.clear();
    forcePlay = true;
    synch = false;
    loopWave = false;
}

void SoundPlayer::readProperties(const QVariantMap& store) {
    setEnabled(store.value(QStringLiteral("Enabled"), true).toBool());
    waveFile = store.value(QStringLiteral("WaveFile"), QString()).toString();
    synch = store.value(QStringLiteral("Synch"), false).toBool();
    forcePlay = store.value(QStringLiteral("ForcePlay"), true).toBool();
    loopWave = store.value(QStringLiteral("LoopWave"), false).toBool();
}

QVariantMap SoundPlayer::writeProperties() const {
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

void SoundPlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize fixed = twipsSize(ControlTwips, ControlTwips);
    if (size() != fixed)
        resize(fixed);
}

void SoundPlayer::paintEvent(QPaintEvent*) {
    // The face: a green dot between green sound-wave arcs on a blue-to-red gradient.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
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
        painter.drawArc(arc, -40 * 16, 80 * 16);
        painter.drawArc(arc, 140 * 16, 80 * 16);
    }
}

} // namespace pairlo
