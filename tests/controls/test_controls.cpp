// The sound player control, the counter control and the shared game state at start.
#include "controls/owave.h"
#include "controls/user_control1.h"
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
    OWave wave(device);
    wave.setWaveFile("/games/pairlo/win1.wav");
    wave.setSynch(synch);
    wave.setForcePlay(forcePlay);
    wave.setLoopWave(loopWave);
    QVERIFY(wave.PlayWave());
    QCOMPARE(device.calls.size(), 1);
    QCOMPARE(device.calls[0].path, QString("/games/pairlo/win1.wav"));
    QCOMPARE(uint(device.calls[0].flags), flags);
    device.result = false;
    QVERIFY(!wave.PlayWave());
}

void ControlsTest::emptyWaveFileMakesNoCall() {
    RecordingSoundDevice device;
    OWave wave(device);
    QVERIFY(!wave.PlayWave());
    QVERIFY(device.calls.isEmpty());
}

void ControlsTest::stopWavePassesEmptyName() {
    RecordingSoundDevice device;
    OWave wave(device);
    wave.setWaveFile("/x/click01.wav");
    wave.setSynch(true);
    QVERIFY(wave.StopWave());
    QCOMPARE(device.calls.size(), 1);
    QVERIFY(device.calls[0].path.isEmpty());
    QCOMPARE(uint(device.calls[0].flags), 0x0003u);
    device.result = false;
    QVERIFY(!wave.StopWave());
}

void ControlsTest::propertiesNotifyEvenWhenUnchanged() {
    RecordingSoundDevice device;
    OWave wave(device);
    QSignalSpy spy(&wave, &OWave::propertyChanged);
    wave.setWaveFile("");
    wave.setSynch(false);
    wave.setForcePlay(true);
    wave.setLoopWave(false);
    QCOMPARE(spy.size(), 4);
    QStringList names;
    for (const auto& args : spy)
        names.append(args.at(0).toString());
    QCOMPARE(names, (QStringList{"WaveFile", "Synch", "ForcePlay", "LoopWave"}));
}

void ControlsTest::propertiesPersistOnlyNonDefaults() {
    RecordingSoundDevice device;
    OWave wave(device);
    wave.InitProperties();
    QVERIFY(wave.WriteProperties().isEmpty());
    wave.setWaveFile("/a.wav");
    wave.setForcePlay(false);
    wave.setEnabled(false);
    const QVariantMap stored = wave.WriteProperties();
    QCOMPARE(stored.keys(), (QStringList{"Enabled", "ForcePlay", "WaveFile"}));

    OWave restored(device);
    restored.ReadProperties(stored);
    QVERIFY(!restored.isEnabled());
    QCOMPARE(restored.WaveFile(), QString("/a.wav"));
    QVERIFY(!restored.ForcePlay());
    QCOMPARE(restored.flagWord(), 0x0013u);

    OWave blank(device);
    blank.ReadProperties({});
    QVERIFY(blank.isEnabled());
    QVERIFY(blank.WaveFile().isEmpty());
    QCOMPARE(blank.flagWord(), 0x0003u);
    // Enabled has no effect on playing.
    restored.PlayWave();
    QCOMPARE(device.calls.size(), 1);
}

void ControlsTest::resizeKeepsFixedSize() {
    RecordingSoundDevice device;
    OWave wave(device);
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
    UserControl1 counter;
    QCOMPARE(counter.countbox->text(), QString("2"));
    QStringList seen;
    for (QChar click : clicks) {
        QTest::mouseClick(click == u'+' ? counter.CountPlus : counter.CountMinus, Qt::LeftButton);
        seen.append(counter.countbox->text());
    }
    QCOMPARE(seen, shown);
}

void ControlsTest::gameStateStartsZeroed() {
    GameState state;
    QCOMPARE(state.PairCount, 0);
    QCOMPARE(state.CardCount(), 0);
    QCOMPARE(state.PlayerCount(), 0);
    QCOMPARE(state.CurrentPlayer, 0);
    QVERIFY(state.Categories.isEmpty());
    QCOMPARE(state.SelectedCategory, 0);
    QVERIFY(!state.TimedGame && !state.IntermittentShuffle);
    QCOMPARE(state.TimeLimitSeconds, 0);
    QVERIFY(state.Players.isEmpty());
    QVERIFY(state.CardMisses.isEmpty());
    QCOMPARE(state.selectedCategoryName(), QStringLiteral(" Random (all categories)"));
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
