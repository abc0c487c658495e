// The sound player control and the shared game state at start.
#include "controls/sound_player.h"
#include "core/game_state.h"

#include <QtTest>

using namespace pairlo;

// Each test drives a SoundPlayer through a RecordingSoundDevice, which records each call's path
// and flags and returns its result field.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void playsTheFileWithoutWaiting();
    void emptyWaveFileMakesNoCall();
    void stopWavePassesEmptyName();
    void gameStateStartsZeroed();
};

// Play passes the set path with asynchronous, no-default flags and returns the device's result,
// false once the device fails.
void ControlsTest::playsTheFileWithoutWaiting() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.setFile("/games/pairlo/win1.wav");
    QVERIFY(wave.play());
    QCOMPARE(device.calls.size(), 1);
    QCOMPARE(device.calls[0].path, QString("/games/pairlo/win1.wav"));
    QCOMPARE(device.calls[0].flags, SND_ASYNC | SND_NODEFAULT);
    device.result = false;
    QVERIFY(!wave.play());
}

// With no file set, play returns false and the device is never called.
void ControlsTest::emptyWaveFileMakesNoCall() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    QVERIFY(!wave.play());
    QVERIFY(device.calls.isEmpty());
}

// Stop passes an empty path with the same flags, whatever file is set.
void ControlsTest::stopWavePassesEmptyName() {
    RecordingSoundDevice device;
    SoundPlayer wave(device);
    wave.setFile("/x/click01.wav");
    QVERIFY(wave.stop());
    QCOMPARE(device.calls.size(), 1);
    QVERIFY(device.calls[0].path.isEmpty());
    QCOMPARE(device.calls[0].flags, SND_ASYNC | SND_NODEFAULT);
    device.result = false;
    QVERIFY(!wave.stop());
}

// A default state has no pairs, players or categories; selected category 0 names the random mix,
// its text starting with a space.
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
