// The sound player control, the counter control and the shared game state at start.
#include "controls/player_counter.h"
#include "controls/sound_player.h"
#include "core/game_state.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace pairlo;

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void flagWords_data();
    void flagWords();
    void emptyWaveFileMakesNoCall();
    void stopWavePassesEmptyName();
    void propertiesNotifyEvenWhenUnchanged();
    void propertiesPersistOnlyNonDefaults();
    void resizeKeepsFixedSize();
    void counterSteps_data();
    void counterSteps();
    void gameStateStartsZeroed();
};

void ControlsTest::flagWords_data() {
    QTest::addColumn<bool>("synch");
    QTest::addColumn<bool>("forcePlay");
    QTest::addColumn<bool>("loopWave");
    QTest::addColumn<uint>("flags");
    QTest::newRow("defaults") << false << true << false << 0x0003u;
    QTest::newRow("synch") << true << true << false << 0x0002u;
    QTest::newRow("all three switched") << true << false << true << 0x001Au;
    QTest::newRow("synch and loop") << true << true << true << 0x000Au;
    QTest::newRow("no force") << false << false << false << 0x0013u;
    QTest::newRow("loop async no force") << false << false << true << 0x001Bu;
}

void ControlsTest::flagWords() {
    QFETCH(bool, synch);
    QFETCH(bool, forcePlay);
    QFETCH(bool, loopWave);
    QFETCH(uint, flags);
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.setFile("/games/pairlo/win1.wav");
    wave.setSynchronous(synch);
    wave.setInterrupts(forcePlay);
    wave.setLoops(loopWave);
    QVERIFY(wave.play());
    QCOMPARE(device.calls.size(), 1);
    QCOMPARE(device.calls[0].path, QString("/games/pairlo/win1.wav"));
    QCOMPARE(uint(device.calls[0].flags), flags);
    device.result = false;
    QVERIFY(!wave.play());
}

void ControlsTest::emptyWaveFileMakesNoCall() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    QVERIFY(!wave.play());
    QVERIFY(device.calls.isEmpty());
}

void ControlsTest::stopWavePassesEmptyName() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.setFile("/x/click01.wav");
    wave.setSynchronous(true);
    QVERIFY(wave.stop());
    QCOMPARE(device.calls.size(), 1);
    QVERIFY(device.calls[0].path.isEmpty());
    QCOMPARE(uint(device.calls[0].flags), 0x0003u);
    device.result = false;
    QVERIFY(!wave.stop());
}

void ControlsTest::propertiesNotifyEvenWhenUnchanged() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    QSignalSpy spy(&wave, &SoundPlayer::propertyChanged);
    wave.setFile("");
    wave.setSynchronous(false);
    wave.setInterrupts(true);
    wave.setLoops(false);
    QCOMPARE(spy.size(), 4);
    QStringList names;
    for (const auto& args : spy)
        names.append(args.at(0).toString());
    QCOMPARE(names, (QStringList{"WaveFile", "Synch", "ForcePlay", "LoopWave"}));
}

void ControlsTest::propertiesPersistOnlyNonDefaults() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.resetProperties();
    QVERIFY(wave.writeProperties().isEmpty());
    wave.setFile("/a.wav");
    wave.setInterrupts(false);
    wave.setEnabled(false);
    const QVariantMap stored = wave.writeProperties();
    QCOMPARE(stored.keys(), (QStringList{"Enabled", "ForcePlay", "WaveFile"}));

    SoundPlayer restored(device);
    restored.readProperties(stored);
    QVERIFY(!restored.isEnabled());
    QCOMPARE(restored.file(), QString("/a.wav"));
    QVERIFY(!restored.interrupts());
    QCOMPARE(restored.flagWord(), 0x0013u);

    SoundPlayer blank(device);
    blank.readProperties({});
    QVERIFY(blank.isEnabled());
    QVERIFY(blank.file().isEmpty());
    QCOMPARE(blank.flagWord(), 0x0003u);
    // Enabled has no effect on playing.
    restored.play();
    QCOMPARE(device.calls.size(), 1);
}

void ControlsTest::resizeKeepsFixedSize() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.resize(100, 7);
    QCOMPARE(wave.size(), QSize(32, 32));
}

void ControlsTest::counterSteps_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("minus stops at 1") << "--" << QStringList{"1", "1"};
    QTest::newRow("plus stops at 4") << "+++" << QStringList{"3", "4", "4"};
    QTest::newRow("up and down") << "+-" << QStringList{"3", "2"};
}

void ControlsTest::counterSteps() {
    QFETCH(QString, clicks);
    QFETCH(QStringList, shown);
    PlayerCounter counter;
    QCOMPARE(counter.countDisplay->text(), QString("2"));
    QStringList seen;
    for (QChar click : clicks) {
        QTest::mouseClick(click == u'+' ? counter.plusButton : counter.minusButton, Qt::LeftButton);
        seen.append(counter.countDisplay->text());
    }
    QCOMPARE(seen, shown);
}

void ControlsTest::gameStateStartsZeroed() {
    GameState state;
    QCOMPARE(state.pairCount, 0);
    QCOMPARE(state.cardCount(), 0);
    QCOMPARE(state.playerCount(), 0);
    QCOMPARE(state.currentPlayer, 0);
    QVERIFY(state.categories.isEmpty());
    QCOMPARE(state.selectedCategory, 0);
    QVERIFY(!state.timedGame && !state.intermittentShuffle);
    QCOMPARE(state.timeLimitSeconds, 0);
    QVERIFY(state.players.isEmpty());
    QVERIFY(state.cardMisses.isEmpty());
    QCOMPARE(state.selectedCategoryName(), QStringLiteral(" Random (all categories)"));
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
