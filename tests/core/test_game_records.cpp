// The history of finished games with its records, and the saved game in progress: what is written
// reads back equal, and a damaged file is refused without trusting any of it.
#include "core/game_history.h"
#include "core/saved_game.h"
#include "core/setup_choices.h"
#include "items.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace pairlo;

// Registering FinishedGame as a metatype lets QTest::addColumn and QFETCH carry whole games as row
// data.
Q_DECLARE_METATYPE(pairlo::FinishedGame)

namespace {

// One fixed UTC moment with whole seconds is shared by every built game, so a game read back
// compares equal field for field; the history line is expected to refuse a time with milliseconds.
const QDateTime When(QDate(2026, 12, 13), QTime(15, 20, 5), Qt::UTC);

// Ann finds every pair, cards / 2, and the rest of the attempts are misses, so attempts always
// equals matches plus misses: onePlayer(20, 90, 12) gives 10 matches and 2 misses. The ratio is
// taken as given, not worked out from the attempts.
FinishedGame onePlayer(int cards, int ratio, int attempts) {
    FinishedGame game;
    game.finished = When;
    game.cardCount = cards;
    game.category = QStringLiteral("Animals");
    game.players = {{QStringLiteral("Ann"), cards / 2, attempts - cards / 2}};
    game.attempts = attempts;
    game.secondsUsed = 70;
    game.ratio = ratio;
    return game;
}

// Built on onePlayer(cards, 80, 30), so it starts with 30 attempts. When not cleared it becomes a
// time-up game with only 3 pairs found and 27 misses, which still add up to 30 attempts, and its
// ratio is cleared.
FinishedGame timed(int cards, int limit, int used, bool cleared = true) {
    FinishedGame game = onePlayer(cards, 80, 30);
    game.timed = true;
    game.timeLimitSeconds = limit;
    game.secondsUsed = used;
    if (!cleared) {
        game.outcome = GameOutcome::TimeUp;
        game.players[0].matches = 3;
        game.players[0].misses = 27;
        game.ratio.reset();
    }
    return game;
}

// Ann gets all pairs but two, Bo the last two pairs and every miss: severalPlayers(30, 40) gives
// Ann 13 matches, Bo 2 matches and 25 misses. No ratio is set.
FinishedGame severalPlayers(int cards, int attempts) {
    FinishedGame game;
    game.finished = When;
    game.cardCount = cards;
    game.category = QStringLiteral(" Random (all categories)");
    const int pairs = cards / 2;
    game.players = {{QStringLiteral("Ann"), pairs - 2, 0}, {QStringLiteral("Bo"), 2, 0}};
    game.players[1].misses = attempts - pairs;
    game.attempts = attempts;
    game.secondsUsed = 95;
    return game;
}

// A game with a reshuffle carries no ratio; the record and ratio tests count on that.
FinishedGame reshuffled(int cards, int attempts) {
    FinishedGame game = onePlayer(cards, 0, attempts);
    game.shuffle = true;
    game.ratio.reset();
    return game;
}

// Ann against the computer at `strength`, 20 cards cleared in `attempts`, Ann `lead` pairs ahead.
FinishedGame againstComputer(ComputerStrength strength, int attempts, int lead) {
    // Ann gets (10 + lead) / 2 pairs and the computer the rest. Lead 2 gives 6 to 4, lead -4 gives
    // 3 to 7. Bo's misses stay on seat 2, now the computer's.
    FinishedGame game = severalPlayers(20, attempts);
    game.players[0].matches = (10 + lead) / 2;
    game.players[1].matches = 10 - game.players[0].matches;
    game.players[1].name = QStringLiteral("Computer");
    game.players[1].computer = strength;
    return game;
}

// A file that cannot be opened reads as empty bytes, like an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 20-card game of two players, three pairs found, player 2 to move.
SavedGame savedGame() {
    // Faces go in pairs, ani0 at indexes 0 and 1, aniN at 2N and 2N + 1. Clearing indexes 0, 1, 6,
    // 7, 18 and 19 takes the ani0, ani3 and ani9 pairs off the board, matching the 2 + 1 pairs the
    // players found. currentPlayer counts seats from 1. The quotes in Ann's name test escaping in
    // the written file.
    SavedGame game;
    game.category = QStringLiteral("Animals, wild");
    game.pairCount = 10;
    game.cover = QStringLiteral("blank2.gif");
    for (int i = 0; i < 10; ++i)
        game.faces << QStringLiteral("ani%1.gif").arg(i) << QStringLiteral("ani%1.gif").arg(i);
    for (int p : {0, 1, 6, 7, 18, 19})
        game.faces[p].clear();
    game.cardMisses = QList<int>(20, 0);
    // Every cleared place and places 2 and 4 took part in a failed attempt; index 4 then gets a
    // second miss.
    for (int p : {0, 1, 6, 7, 18, 19, 2, 4})
        game.cardMisses[p] = 1;
    game.cardMisses[4] = 2;
    game.players = {{QStringLiteral("Ann \"the quick\""), 2, 1}, {QStringLiteral("Bo"), 1, 1}};
    game.currentPlayer = 2;
    game.secondsUsed = 41;
    game.shuffle = true;
    game.attemptsSinceShuffle = 5;
    return game;
}

SavedGame timedGame() {
    // One player who has found 3 pairs with 2 misses. The 49 seconds left are the 90-second limit
    // minus the 41 used.
    SavedGame game = savedGame();
    game.players.removeLast();
    game.players[0] = {QStringLiteral("Ann"), 3, 2};
    game.currentPlayer = 1;
    game.timed = true;
    game.timeLimitSeconds = 90;
    game.secondsLeft = 49;
    return game;
}

// The saved game with the computer in seat 2, remembering some of the cards shown.
SavedGame withComputer() {
    // Seat 2 becomes a Good computer, and a ComputerPlayer is fed this board to produce the memory
    // items that are stored with the game.
    SavedGame game = savedGame();
    game.players[1].computer = ComputerStrength::Good;
    // Positions passed to the player count from 1, so each uses faces[p - 1].
    ComputerPlayer player(ComputerStrength::Good, ComputerPlayer::Strategy::Duel, 20, 5, 77);
    for (int p = 1; p <= 20; ++p)
        if (!game.faces[p - 1].isEmpty())
            player.cardPlaced(p);
    // Each card it saw took part in a failed attempt.
    game.cardMisses[5] = game.cardMisses[8] = 1;
    // Positions 3, 5, 6 and 9 sit at indexes 2, 4, 5 and 8, whose misses are now 1, 2, 1 and 1.
    for (int p : {3, 5, 6, 9})
        player.cardShown(p, game.faces[p - 1]);
    // Memories go by seat minus one; the person in seat 1 gets an empty list.
    game.memories = {{}, player.memoryItems()};
    return game;
}

// The saved game with the computer's memory changed item by item: `change` gets the fields of
// each item (the first item is the head) and edits them in place.
QByteArray withMemoryChanged(const std::function<void(QStringList&)>& change) {
    // Every item goes through `change`, so callers pick the items they want by field count or
    // first field. The result is formatted bytes, nothing is written to disk.
    SavedGame game = withComputer();
    for (QString& item : game.memories[1]) {
        QStringList fields = item.split(u' ');
        change(fields);
        item = fields.join(u' ');
    }
    return formatSavedGame(game);
}

// The positions whose pictures a memory read from a saved game holds, in order.
QString rememberedPositions(const SavedGame& game, int seat) {
    // A seat with no memory remembers nothing.
    if (game.memories.value(seat - 1).isEmpty())
        return QString();
    const ComputerPlayer::SavedBoard board{game.faces, game.cardMisses, 5, 2};
    // A memory that does not rebuild into a player leaves the loop below at once, so the result is
    // an empty string.
    const auto player = ComputerPlayer::fromMemoryItems(game.memories[seat - 1],
                                                        *game.players[seat - 1].computer, board);
    QStringList positions;
    // Positions count from 1 up to the card count and are joined with spaces, as in "3 5 6 9".
    for (int p = 1; player && p <= game.cardCount(); ++p)
        if (!player->remembered(p).isEmpty())
            positions.append(QString::number(p));
    return positions.join(u' ');
}

// Accepting every picture name means no reading stops for a missing picture; missingPictureIsNamed
// passes its own check instead.
bool anyPicture(const QString&) {
    return true;
}

} // namespace

// Each test slot with a _data partner runs once for every row its partner adds.
class TestGameRecords : public QObject {
    Q_OBJECT
private slots:
    void historyLineReadsBackEqual_data();
    void historyLineReadsBackEqual();
    void lineEndsInsideQuotesReadAsBlanks();
    void damagedHistoryLinesAreSkipped_data();
    void damagedHistoryLinesAreSkipped();
    void historyKeepsTheNewestGames();
    void historySavedAsUtf16KeepsItsGames();
    void historyCapacityIsTenThousand();
    void recordsPerSizeAndKind_data();
    void recordsPerSizeAndKind();
    void playerRatiosOverTheirLatestGames();
    void savedGameReadsBackEqual_data();
    void savedGameReadsBackEqual();
    void damagedSavedGameIsRefused_data();
    void damagedSavedGameIsRefused();
    void computerRemembersOnlyWhatTheBoardShowed_data();
    void computerRemembersOnlyWhatTheBoardShowed();
    void missingPictureIsNamed();
    void fileIsSetAsideNeverOverwritten();
    void playerNamesOneRule_data();
    void playerNamesOneRule();
};

void TestGameRecords::historyLineReadsBackEqual_data() {
    QTest::addColumn<FinishedGame>("game");
    QTest::newRow("one player") << onePlayer(20, 90, 12);
    QTest::newRow("timed, time up") << timed(42, 60, 60, false);
    QTest::newRow("several players") << severalPlayers(30, 40);
    QTest::newRow("reshuffled, no ratio") << reshuffled(20, 25);
    // A quote, a comma and an equals sign inside names and the category must survive the quoted,
    // comma-separated line.
    FinishedGame awkward = severalPlayers(20, 14);
    awkward.players[0].name = QStringLiteral("O\"Neil");
    awkward.players[1].name = QStringLiteral("Smith, Jo");
    awkward.category = QStringLiteral("Cats, dogs = pets");
    QTest::newRow("commas and quotes in names") << awkward;
    QTest::newRow("a computer in a seat") << againstComputer(ComputerStrength::Good, 30, 2);
    FinishedGame three = severalPlayers(30, 40);
    // A third seat held by a computer that found nothing and missed nothing.
    three.players.append({QStringLiteral("Computer 3"), 0, 0, ComputerStrength::Forgetful});
    QTest::newRow("two people and a computer") << three;
}

void TestGameRecords::lineEndsInsideQuotesReadAsBlanks() {
    // The writer never puts a line end in a line; one inside quotes reads as the blank it writes.
    const QString line =
        QString::fromUtf8(historyLine(onePlayer(20, 90, 12)).chopped(2))
            .replace(QStringLiteral("\"Ann\""), QStringLiteral("\"A\rnn\""))
            .replace(QStringLiteral("\"Animals\""), QStringLiteral("\"Ani\rmals\""));
    const std::optional<FinishedGame> read = parseHistoryLine(line);
    QVERIFY(read);
    QCOMPARE(read->players[0].name, QStringLiteral("A nn"));
    QCOMPARE(read->category, QStringLiteral("Ani mals"));
    // Writing the game read and parsing it again gives the same game, so the blank is stable.
    QVERIFY(parseHistoryLine(decodeText(historyLine(*read).chopped(2))) == read);
}

void TestGameRecords::historyLineReadsBackEqual() {
    QFETCH(FinishedGame, game);
    const QByteArray line = historyLine(game);
    // The line must end in "\r\n" and hold no other line feed, so one game is always one line.
    QVERIFY(line.endsWith("\r\n"));
    QCOMPARE(line.count('\n'), 1);
    const std::optional<FinishedGame> read = parseHistoryLine(decodeText(line.chopped(2)));
    QVERIFY(read);
    QCOMPARE(*read, game);
}

void TestGameRecords::damagedHistoryLinesAreSkipped_data() {
    QTest::addColumn<QString>("line");
    // The good line is split into its items, and `with` swaps one item and quotes them again. As
    // the rows show, item 0 is the finish time, 1 the card count, 7 the attempts, 9 the ratio and
    // 10 the first player's name.
    const QString good = QString::fromUtf8(historyLine(onePlayer(20, 90, 12)).chopped(2));
    const QStringList items = readItems(good);
    auto with = [&](int index, const QString& value) {
        QStringList changed = items;
        changed[index] = value;
        return u'"' + changed.join(QStringLiteral("\",\"")) + u'"';
    };
    QTest::newRow("foreign text") << "catgy=0";
    // Cutting at the last comma drops the final item.
    QTest::newRow("a player cut off") << good.left(good.lastIndexOf(u','));
    QTest::newRow("no date") << with(0, "yesterday");
    QTest::newRow("date with milliseconds") << with(0, "2026-12-13T15:20:05.250Z");
    QTest::newRow("unknown size") << with(1, "24");
    QTest::newRow("negative attempts") << with(7, "-12");
    // 13 attempts no longer equal the 10 matches plus 2 misses of onePlayer(20, 90, 12).
    QTest::newRow("attempts that are not matches and misses") << with(7, "13");
    QTest::newRow("ratio over 100") << with(9, "101");
    QTest::newRow("unknown outcome") << with(6, "won");
    QTest::newRow("untimed game that ran out of time") << with(6, "time up");
    // A cleared 20-card game must have all 10 pairs found, not 9.
    QTest::newRow("cleared with pairs left") << with(11, "9");
    QTest::newRow("timed without a limit") << with(3, "on");
    QTest::newRow("limit without a clock") << with(4, "60");
    QTest::newRow("empty name") << with(10, "");
    // One character over the 25 that playerNamesOneRule allows.
    QTest::newRow("name too long") << with(10, QString(26, u'n'));
    // More than a 32-bit int can hold.
    QTest::newRow("huge number") << with(8, "99999999999");
    // A clock is refused when more than one player is at the table.
    FinishedGame twoOnTheClock = severalPlayers(20, 14);
    twoOnTheClock.timed = true;
    twoOnTheClock.timeLimitSeconds = 60;
    QTest::newRow("clock for two players")
        << QString::fromUtf8(historyLine(twoOnTheClock)).chopped(2);
    // 61 seconds used against a 60-second limit.
    QTest::newRow("more time used than the limit")
        << QString::fromUtf8(historyLine(timed(20, 60, 61))).chopped(2);
}

void TestGameRecords::damagedHistoryLinesAreSkipped() {
    QFETCH(QString, line);
    // The damaged line is refused on its own, and placed between two good lines it is skipped
    // without costing either neighbour; the second good game still reads back whole.
    QVERIFY(!parseHistoryLine(line));
    const QByteArray bytes = historyLine(onePlayer(20, 90, 12)) + line.toUtf8() + "\r\n" +
                             historyLine(timed(30, 60, 20));
    const QList<FinishedGame> games = readHistory(bytes);
    QCOMPARE(games.size(), 2);
    QCOMPARE(games[1], timed(30, 60, 20));
}

void TestGameRecords::historyKeepsTheNewestGames() {
    // The folder starts with a line that is not a game; five games are then appended with room for
    // 4, the last argument to appendToHistory.
    QTemporaryDir folder;
    const QString path = folder.filePath(HistoryFileName);
    // Writing no items gives no bytes at all.
    QVERIFY(writeItems({}).isEmpty());
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a game\n");
    damaged.close();
    for (int attempts = 10; attempts < 15; ++attempts)
        QVERIFY(appendToHistory(path, onePlayer(20, 90, attempts), nullptr, 4));
    const QByteArray bytes = readAll(path);
    // Only four line ends remain: the foreign line, which ended in a bare "\n", and the oldest
    // game are both gone.
    QCOMPARE(bytes.count("\r\n"), 4);
    const QList<FinishedGame> games = readHistory(bytes);
    QCOMPARE(games.size(), 4);
    // Attempts 10 to 14 were appended, so the oldest one kept has 11.
    QCOMPARE(games.first().attempts, 11);
    QCOMPARE(games.last().attempts, 14);
    // Nothing but the history is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{HistoryFileName});
}

void TestGameRecords::historySavedAsUtf16KeepsItsGames() {
    // Saved again by an editor as UTF-16: its games still count, and the next game is not added
    // in UTF-8 among UTF-16 lines.
    QTemporaryDir folder;
    const QString path = folder.filePath(HistoryFileName);
    // The "; Zoë" line is not a game and must be skipped, and its non-ASCII letter shows whether
    // the UTF-16 text is kept intact.
    const QString text = QString::fromUtf8(historyLine(onePlayer(20, 90, 12)) + "; Zoë\r\n" +
                                           historyLine(timed(30, 60, 20)));
    // Little-endian UTF-16 with a byte order mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QVERIFY(replaceFile(path, QByteArray(utf16(text))));
    QCOMPARE(readHistory(readAll(path)),
             (QList<FinishedGame>{onePlayer(20, 90, 12), timed(30, 60, 20)}));
    QVERIFY(appendToHistory(path, severalPlayers(30, 40)));
    const QByteArray bytes = readAll(path);
    // Decoded, the file is its earlier text, the skipped line included, followed by the new game
    // in the same encoding.
    QCOMPARE(decodeText(bytes), text + QString::fromUtf8(historyLine(severalPlayers(30, 40))));
    QCOMPARE(readHistory(bytes).size(), 3);
}

void TestGameRecords::historyCapacityIsTenThousand() {
    QTemporaryDir folder;
    const QString path = folder.filePath(HistoryFileName);
    QByteArray full;
    // A full history; attempts cycle through 10 to 59.
    for (int i = 0; i < HistoryCapacity; ++i)
        full += historyLine(onePlayer(20, 90, 10 + i % 50));
    QVERIFY(replaceFile(path, full));
    // One more game than the capacity allows.
    QVERIFY(appendToHistory(path, timed(42, 300, 100)));
    const QList<FinishedGame> games = readHistory(readAll(path));
    QCOMPARE(games.size(), HistoryCapacity);
    // The first game, with 10 attempts, was pushed out, so the oldest one left has 11.
    QCOMPARE(games.first().attempts, 11);
    QCOMPARE(games.last(), timed(42, 300, 100));
}

void TestGameRecords::recordsPerSizeAndKind_data() {
    QTest::addColumn<QList<FinishedGame>>("earlier");
    QTest::addColumn<FinishedGame>("game");
    QTest::addColumn<bool>("record");
    // The best 20-card game so far has ratio 90 in 16 attempts; the single 30-card game has 95 in
    // 20.
    const QList<FinishedGame> ones{onePlayer(20, 80, 14), onePlayer(20, 90, 16),
                                   onePlayer(30, 95, 20)};
    // Nothing earlier to beat, so no record.
    QTest::newRow("first game of its kind")
        << QList<FinishedGame>{} << onePlayer(20, 50, 30) << false;
    // Ratio decides first, then attempts.
    QTest::newRow("better ratio") << ones << onePlayer(20, 91, 30) << true;
    QTest::newRow("same ratio, fewer attempts") << ones << onePlayer(20, 90, 15) << true;
    QTest::newRow("same ratio, same attempts") << ones << onePlayer(20, 90, 16) << false;
    QTest::newRow("worse ratio, fewer attempts") << ones << onePlayer(20, 85, 11) << false;
    // There is no earlier 42-card game, so this is the first of its kind and sets no record.
    QTest::newRow("best of another size does not count") << ones << onePlayer(42, 10, 90) << false;
    // 94 is below the 30-card best of 95, even with fewer attempts.
    QTest::newRow("beats the other size's best only") << ones << onePlayer(30, 94, 10) << false;
    // A game without a ratio ranks below any with one.
    QTest::newRow("reshuffled game below one with a ratio") << ones << reshuffled(20, 10) << false;
    FinishedGame perfect = onePlayer(20, 0, 10);
    perfect.ratio.reset(); // no miss: the results show no ratio, yet nothing beats it
    QTest::newRow("no miss at all beats every ratio") << ones << perfect << true;
    // Among reshuffled games, 29 attempts beat 30.
    QTest::newRow("reshuffled games by attempts")
        << QList<FinishedGame>{reshuffled(20, 30)} << reshuffled(20, 29) << true;
    // Time left is limit minus time used: 20 and 30 seconds here, and the time-up game leaves
    // none, so 30 is the best.
    const QList<FinishedGame> clocks{timed(20, 60, 40), timed(20, 120, 90),
                                     timed(20, 60, 5, false)};
    // 60 - 28 = 32 seconds left beats 30.
    QTest::newRow("more time left") << clocks << timed(20, 60, 28) << true;
    // 300 - 270 = 30 seconds only ties the best.
    QTest::newRow("same time left") << clocks << timed(20, 300, 270) << false;
    QTest::newRow("time ran out") << clocks << timed(20, 300, 300, false) << false;
    // The earlier games hold no timed one, so this is the first of its kind.
    QTest::newRow("timed games and untimed ones apart") << ones << timed(20, 60, 59) << false;
    QTest::newRow("untimed after timed ones") << clocks << onePlayer(20, 10, 90) << false;
    const QList<FinishedGame> tables{severalPlayers(20, 30), onePlayer(20, 100, 10)};
    // 29 attempts beat the several-player game's 30.
    QTest::newRow("several players, fewer attempts") << tables << severalPlayers(20, 29) << true;
    QTest::newRow("several players, as many attempts") << tables << severalPlayers(20, 30) << false;
    // Games with the computer are kept apart from people's; a win against the strongest is a
    // record of its own, by the widest lead.
    QTest::newRow("with the computer, kept apart from people's")
        << tables << againstComputer(ComputerStrength::Good, 12, 0) << false;
    // Computer games of different strengths are compared by attempts: 29 beats 30, even in a loss
    // by 4.
    QTest::newRow("with the computer, fewer attempts")
        << QList<FinishedGame>{againstComputer(ComputerStrength::Good, 30, 0)}
        << againstComputer(ComputerStrength::Forgetful, 29, -4) << true;
    // Against the strongest, Ann leads by 2 in 18 attempts; the lead of 10 was against Good.
    const QList<FinishedGame> wins{againstComputer(ComputerStrength::Perfect, 18, 2),
                                   againstComputer(ComputerStrength::Good, 40, 10)};
    // Ann 7 to 3 beats the earlier 6 to 4, despite more attempts.
    QTest::newRow("a wider win against the strongest")
        << wins << againstComputer(ComputerStrength::Perfect, 25, 4) << true;
    // The same lead of 2 in 25 attempts beats neither the widest win nor the fewest attempts.
    QTest::newRow("as wide a win against the strongest, more attempts")
        << wins << againstComputer(ComputerStrength::Perfect, 25, 2) << false;
    QTest::newRow("a loss to the strongest counts by attempts")
        << QList<FinishedGame>{againstComputer(ComputerStrength::Perfect, 40, -2)}
        << againstComputer(ComputerStrength::Perfect, 39, -6) << true;
    // 41 attempts beat no earlier count, and a lead against Good is not a win against the
    // strongest.
    QTest::newRow("a wide win against a weaker strength is no win against the strongest")
        << wins << againstComputer(ComputerStrength::Good, 41, 10) << false;
}

void TestGameRecords::recordsPerSizeAndKind() {
    QFETCH(QList<FinishedGame>, earlier);
    QFETCH(FinishedGame, game);
    QFETCH(bool, record);
    QCOMPARE(setsRecord(earlier, game), record);
    // The game's own line then holds the best of one of its kinds.
    if (record) {
        bool best = false;
        for (RecordKind kind : recordKinds(game))
            best = best || bestGame(earlier + QList{game}, kind, game.cardCount) == game;
        QVERIFY(best);
    }
}

void TestGameRecords::playerRatiosOverTheirLatestGames() {
    QList<FinishedGame> history;
    // Only a seat named Ann is renamed, so in severalPlayers Ann becomes Cy and Bo stays.
    auto played = [&history](FinishedGame game, const QString& name) {
        for (PlayerScore& player : game.players)
            player.name = player.name == u"Ann" ? name : player.name;
        history.append(game);
    };
    // Sixty games with ratios 0 to 59, all at 30 attempts.
    for (int i = 0; i < 60; ++i)
        played(onePlayer(20, i % 100, 30), QStringLiteral("Ann"));
    played(onePlayer(30, 77, 40), QStringLiteral("Bo"));
    played(reshuffled(20, 25), QStringLiteral("Ann"));       // no ratio: left out
    played(timed(20, 60, 60, false), QStringLiteral("Ann")); // time ran out: left out
    played(severalPlayers(20, 30), QStringLiteral("Cy"));    // not a one-player game
    played(onePlayer(20, 88, 12), QStringLiteral("ann"));    // another player
    FinishedGame perfect = onePlayer(42, 0, 21);
    perfect.ratio.reset();
    played(perfect, QStringLiteral("Ann"));

    // Cy played only at a table of several players and is left out; "ann" differs in case from
    // "Ann" and is listed apart.
    QCOMPARE(onePlayerNames(history), (QStringList{"Ann", "ann", "Bo"}));
    // At most the latest 50 of Ann's ratio games: the last 49 of the run and the game without a
    // miss.
    const QList<FinishedGame> games = ratioHistory(history, QStringLiteral("Ann"), 50);
    QCOMPARE(games.size(), 50);
    // The latest 49 ratios of the long run, oldest first, then the game without a miss.
    QCOMPARE(recordRatio(games.first()), 11);
    QCOMPARE(recordRatio(games[48]), 59);
    // A game without a miss counts as ratio 100.
    QCOMPARE(recordRatio(games.last()), 100);
    // Without a limit, Bo's single game is still found.
    QCOMPARE(ratioHistory(history, QStringLiteral("Bo")).size(), 1);
    QVERIFY(ratioHistory(history, QStringLiteral("Cy")).isEmpty());
    QVERIFY(ratioHistory(history, QStringLiteral("Nobody")).isEmpty());
}

// SavedGame must be a metatype before the columns below can hold it.
Q_DECLARE_METATYPE(pairlo::SavedGame)

void TestGameRecords::savedGameReadsBackEqual_data() {
    QTest::addColumn<SavedGame>("game");
    QTest::newRow("two players, reshuffle") << savedGame();
    QTest::newRow("timed") << timedGame();
    // The timed game reset to its start: all pairs on the board, no misses, the full 90 seconds
    // left and nothing since a reshuffle.
    SavedGame fresh = timedGame();
    fresh.players[0] = {QStringLiteral("Ann"), 0, 0};
    fresh.cardMisses = QList<int>(20, 0);
    fresh.faces = savedGame().faces;
    // Restores each pair to its place, ani(i / 2) at i and i + 1.
    for (int i = 0; i < 20; i += 2)
        fresh.faces[i] = fresh.faces[i + 1] = QStringLiteral("ani%1.gif").arg(i / 2);
    fresh.attemptsSinceShuffle = 0;
    fresh.secondsLeft = 90;
    QTest::newRow("nothing played yet") << fresh;
    QTest::newRow("a computer with its memory") << withComputer();
}

void TestGameRecords::savedGameReadsBackEqual() {
    QFETCH(SavedGame, game);
    QTemporaryDir folder;
    const QString path = folder.filePath(SavedGameFileName);
    // A real file in a temporary folder, so writing and reading go through disk.
    QVERIFY(writeSavedGame(path, game));
    const SavedGameReading reading = readSavedGame(readAll(path), anyPicture);
    QCOMPARE(reading.problem, SavedGameReading::Problem::None);
    QVERIFY(reading.game);
    QCOMPARE(*reading.game, game);
}

void TestGameRecords::damagedSavedGameIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    // `replaced` edits a copy of the good bytes; `changed` edits the game and formats it again, so
    // the quoting stays valid and only the tested value is wrong.
    const QByteArray good = formatSavedGame(savedGame());
    auto replaced = [&](const char* from, const char* to) {
        QByteArray bytes = good;
        return bytes.replace(from, to);
    };
    auto changed = [](auto change) {
        SavedGame game = savedGame();
        change(game);
        return formatSavedGame(game);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("preferences file") << writeItems({"catgy=0", "gsize=0", "plyrs=1"});
    // The explicit length keeps the embedded zero bytes.
    QTest::newRow("binary") << QByteArray("\x00\xff\x12SAVED=\x80", 10);
    // Five bytes short, so the last item is cut off.
    QTest::newRow("cut in its last item") << good.chopped(5);
    QTest::newRow("cut in half") << good.left(good.size() / 2);
    QTest::newRow("more players than listed") << replaced("PLAYERS=2", "PLAYERS=3");
    QTest::newRow("fewer players than listed") << replaced("PLAYERS=2", "PLAYERS=1");
    QTest::newRow("turn of a player not there") << replaced("TURN=2", "TURN=3");
    QTest::newRow("turn zero") << replaced("TURN=2", "TURN=0");
    // 12 pairs is not a known board size.
    QTest::newRow("board size unknown") << replaced("PAIRS=10", "PAIRS=12");
    // The leading quote keeps each match at the start of an item.
    QTest::newRow("a position beyond the board") << replaced("\"CARD20=", "\"CARD21=");
    QTest::newRow("a position twice") << replaced("\"CARD20=", "\"CARD19=");
    QTest::newRow("unknown item") << replaced("\"USED=", "\"USES=");
    // Position 5 holds ani2, so ani1 would show three times and ani9x once.
    QTest::newRow("a face three times") << replaced("CARD5=ani2.gif", "CARD5=ani1.gif");
    QTest::newRow("a face once") << replaced("CARD5=ani2.gif", "CARD5=ani9x.gif");
    // Three pairs are gone from the board while the players claim only 2 + 0.
    QTest::newRow("more cards gone than pairs found") << replaced("MATCHES2=1", "MATCHES2=0");
    // The quote keeps CARDMISSES1 from being matched too.
    QTest::newRow("negative score") << replaced("\"MISSES1=1", "\"MISSES1=-1");
    QTest::newRow("picture outside the folder")
        << changed([](SavedGame& g) { g.faces[2] = g.faces[3] = QStringLiteral("../x.gif"); });
    QTest::newRow("not a picture")
        << changed([](SavedGame& g) { g.faces[2] = g.faces[3] = QStringLiteral("pairlo.cfg"); });
    QTest::newRow("cover not a picture") << replaced("COVER=blank2.gif", "COVER=");
    QTest::newRow("name too long")
        << changed([](SavedGame& g) { g.players[1].name = QString(26, u'b'); });
    QTest::newRow("empty name") << changed([](SavedGame& g) { g.players[1].name.clear(); });
    // A computer's seat: never the first, its memory whole and of its own strength.
    const QByteArray computer = formatSavedGame(withComputer());
    const auto inComputer = [&](const char* from, const char* to) {
        QByteArray bytes = computer;
        return bytes.replace(from, to);
    };
    QTest::newRow("the computer in seat 1") << inComputer("COMPUTER2=", "COMPUTER1=");
    // The seat loses its computer while its memory stays.
    QTest::newRow("a memory without its seat") << inComputer("\"COMPUTER2=good\"", "\"X=\"");
    // Every place empty and every card with a miss, with 9 + 1 pairs found: the game is already
    // over.
    QTest::newRow("board already cleared") << changed([](SavedGame& g) {
        g.faces = QStringList(20, QString());
        g.cardMisses = QList<int>(20, 1);
        g.players[0].matches = 9;
    });
    // Without a reshuffle, a place is empty only where a pair was found.
    QTest::newRow("a card gone that was never counted") << changed([](SavedGame& g) {
        // Place 1 is empty but has no miss counted.
        g.shuffle = false;
        g.attemptsSinceShuffle = 0;
        g.cardMisses[0] = 0;
    });
    // The players missed 2 times in all, so one card cannot have 3.
    QTest::newRow("more misses on a card than attempts missed")
        << replaced("CARDMISSES5=2", "CARDMISSES5=3");
    // Ten attempts since the reshuffle is past when one was due.
    QTest::newRow("reshuffle overdue") << replaced("SINCESHUFFLE=5", "SINCESHUFFLE=10");
    // savedGame has two players, so a clock is refused.
    QTest::newRow("clock for two players") << replaced("TIMED=off", "TIMED=on");
    const QByteArray clock = formatSavedGame(timedGame());
    // 91 seconds left against a limit of 90.
    QTest::newRow("more time left than the limit")
        << QByteArray(clock).replace("LEFT=49", "LEFT=91");
    QTest::newRow("no time left") << QByteArray(clock).replace("LEFT=49", "LEFT=0");
    // 91 is off the allowed steps for a limit, where 90 is on them.
    QTest::newRow("limit off the steps") << QByteArray(clock).replace("LIMIT=90", "LIMIT=91");
    // The flag must read on or off.
    QTest::newRow("clock without a flag") << QByteArray(clock).replace("TIMED=on", "TIMED=yes");
}

void TestGameRecords::damagedSavedGameIsRefused() {
    QFETCH(QByteArray, bytes);
    // Every row must come back as Damaged with no game, never as a partial one.
    const SavedGameReading reading = readSavedGame(bytes, anyPicture);
    QCOMPARE(reading.problem, SavedGameReading::Problem::Damaged);
    QVERIFY(!reading.game);
}

// A hand-edited saved game gives a computer nothing the board did not show; a memory that does
// not read costs the computer its memory, never the player the game.
void TestGameRecords::computerRemembersOnlyWhatTheBoardShowed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("remembered"); // positions; empty: it remembers nothing
    QTest::addColumn<bool>("asSaved");       // the memory reads back as the game wrote it
    QTest::addColumn<QString>("strength");
    // Each row gives the bytes, the positions expected to be remembered, whether the memory must
    // read back exactly as written, and the strength the seat keeps.
    const QByteArray good = formatSavedGame(withComputer());
    const auto replaced = [&](const char* from, const char* to) {
        return QByteArray(good).replace(from, to);
    };
    // Item fields: position, seen at, lifetime, sightings, picture.
    const auto atPosition = [](int position, std::function<void(QStringList&)> change) {
        // Only card items, those with at least four fields, at the given position are changed.
        return withMemoryChanged([=](QStringList& fields) {
            if (fields.size() >= 4 && fields[0] == QString::number(position))
                change(fields);
        });
    };
    QTest::newRow("as saved") << good << "3 5 6 9" << true << "good";
    // Place 9 holds ani4, so ani1 there loses only that one sighting.
    QTest::newRow("another card's picture at a place")
        << atPosition(9, [](QStringList& f) { f[4] = QStringLiteral("ani1.gif"); }) << "3 5 6"
        << false << "good";
    // Place 10 never took part in a failed attempt; the invented sighting is dropped and the
    // memory reads back as saved.
    QTest::newRow("a card never turned up") << atPosition(10, [](QStringList& f) {
        f[1] = QStringLiteral("2");
        f[3] = QStringLiteral("1");
        f[4] = QStringLiteral("ani4.gif");
    }) << "3 5 6 9" << true << "good";
    // With no miss left on place 9, its sighting is no longer backed by the board.
    QTest::newRow("a card whose misses were taken back")
        << replaced("CARDMISSES9=1", "CARDMISSES9=0") << "3 5 6" << false << "good";
    // Place 3 missed only once, so two sightings are too many.
    QTest::newRow("seen more often than it missed")
        << atPosition(3, [](QStringList& f) { f[3] = QStringLiteral("2"); }) << "5 6 9" << false
        << "good";
    QTest::newRow("seen after the last card turned")
        << atPosition(5, [](QStringList& f) { f[1] = QStringLiteral("9"); }) << "3 6 9" << false
        << "good";
    // Place 1 is empty, so a sighting moved there is dropped.
    QTest::newRow("a place with no card") << withMemoryChanged([](QStringList& f) {
        if (f[0] == u"3")
            f[0] = QStringLiteral("1");
    }) << "5 6 9" << false << "good";
    // The lifetime of each sighting is drawn again from the seed, so never endless.
    QTest::newRow("lifetimes without end") << withMemoryChanged([](QStringList& f) {
        // Card items have five fields.
        if (f.size() == 5)
            f[2] = QStringLiteral("inf");
    }) << "3 5 6 9" << true << "good";
    QTest::newRow("the strategy of a game alone") << withMemoryChanged([](QStringList& f) {
        // The head has six fields, and what it holds here is read back as the game wrote it.
        if (f.size() == 6)
            f[1] = QStringLiteral("1");
    }) << "3 5 6 9" << true << "good";
    QTest::newRow("a card of an attempt face up") << withMemoryChanged([](QStringList& f) {
        if (f.size() == 6)
            f[4] = QStringLiteral("3");
    }) << "3 5 6 9" << true << "good";
    // The whole memory is dropped, yet the seat keeps the strength the file names.
    QTest::newRow("a memory of another strength")
        << replaced("COMPUTER2=good", "COMPUTER2=perfect") << "" << false << "perfect";
    // With item 2 renamed to 99, the items no longer run in order.
    QTest::newRow("a memory item missing")
        << replaced("\"MEMORY2.2=", "\"MEMORY2.99=") << "" << false << "good";
    QTest::newRow("more items than counted")
        << replaced("\"MEMORY2=15\"", "\"MEMORY2=3\"") << "" << false << "good";
    // The count goes with its line end, so no blank line is left.
    QTest::newRow("no count") << replaced("\"MEMORY2=15\"\r\n", "") << "" << false << "good";
    QTest::newRow("not a memory") << withMemoryChanged([](QStringList& f) {
        // Every item becomes a single unreadable field.
        f = QStringList{QStringLiteral("x")};
    }) << "" << false << "good";
}

void TestGameRecords::computerRemembersOnlyWhatTheBoardShowed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, remembered);
    QFETCH(bool, asSaved);
    QFETCH(QString, strength);
    const SavedGameReading reading = readSavedGame(bytes, anyPicture);
    // A memory that does not read never costs the game: the reading succeeds and seat 2 stays a
    // computer.
    QCOMPARE(reading.problem, SavedGameReading::Problem::None);
    QVERIFY(reading.game);
    QVERIFY(reading.game->players[1].computer);
    QCOMPARE(strengthKey(*reading.game->players[1].computer), strength);
    QCOMPARE(rememberedPositions(*reading.game, 2), remembered);
    // Only then must the memory equal what withComputer wrote.
    if (asSaved)
        QCOMPARE(reading.game->memories, withComputer().memories);
}

void TestGameRecords::missingPictureIsNamed() {
    const QByteArray bytes = formatSavedGame(savedGame());
    // ani0, ani3 and ani9 left the board as pairs; only pictures still on it are looked for.
    const QStringList present{"blank2.gif", "ani1.gif", "ani2.gif", "ani4.gif",
                              "ani5.gif",   "ani6.gif", "ani7.gif"};
    const SavedGameReading reading =
        readSavedGame(bytes, [&](const QString& name) { return present.contains(name); });
    QCOMPARE(reading.problem, SavedGameReading::Problem::MissingPicture);
    QCOMPARE(reading.missingPicture, QStringLiteral("ani8.gif"));
    QVERIFY(!reading.game);
    // Every face is present but the cover, so the cover is the picture named.
    const SavedGameReading noCover = readSavedGame(
        bytes, [](const QString& name) { return name != QStringLiteral("blank2.gif"); });
    QCOMPARE(noCover.missingPicture, QStringLiteral("blank2.gif"));
}

void TestGameRecords::fileIsSetAsideNeverOverwritten() {
    QTemporaryDir folder;
    const QString path = folder.filePath(SavedGameFileName);
    // Each pass writes the file and then sets it aside, so the second pass must not overwrite the
    // first set-aside copy.
    for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
        QVERIFY(replaceFile(path, content));
        QVERIFY(setFileAside(path));
    }
    QVERIFY(!QFile::exists(path));
    // The first copy takes the plain suffix, the second a numbered one.
    QCOMPARE(readAll(path + ".damaged"), QByteArray("first"));
    QCOMPARE(readAll(path + ".damaged2"), QByteArray("second"));
    // With no file left at the path, there is nothing to set aside.
    QVERIFY(!setFileAside(path));
}

// One rule for a player's name, counted in characters as the player types them: what the setup
// window plays under, the interrupted game and the history take alike, so a name never costs the
// game on its resume nor its place in Best Games.
void TestGameRecords::playerNamesOneRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString accented = QStringLiteral("e\u0301"); // a letter and a combining accent
    const QString hebrew = QString::fromUtf8("\xD7\xA9");
    const QString arabic = QString::fromUtf8("\xD9\x85");
    // 13 emoji pass as well as 25, so the limit of 25 counts what the player typed, not the
    // QString's length.
    QTest::newRow("13 emoji") << emoji.repeated(13) << true;
    QTest::newRow("25 emoji") << emoji.repeated(25) << true;
    QTest::newRow("26 emoji") << emoji.repeated(26) << false;
    QTest::newRow("25 letters") << QString(25, u'a') << true;
    QTest::newRow("26 letters") << QString(26, u'a') << false;
    // Each accent counts as a character: 12 pairs are 24 and pass, 13 pairs are 26 and fail.
    QTest::newRow("combining accents, 24 characters") << accented.repeated(12) << true;
    QTest::newRow("combining accents, 26 characters") << accented.repeated(13) << false;
    QTest::newRow("right to left, 25 letters") << hebrew.repeated(25) << true;
    QTest::newRow("right to left, 26 letters") << arabic.repeated(26) << false;
    // 12 letters and 13 emoji make 25 characters.
    QTest::newRow("right to left among emoji") << arabic.repeated(12) + emoji.repeated(13) << true;
    QTest::newRow("empty") << QString() << false;
}

void TestGameRecords::playerNamesOneRule() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidPlayerName(name), valid);
    // The name the setup window gives a player always passes, a valid one unchanged.
    const QString played = playerName(name, 1);
    QVERIFY(isValidPlayerName(played));
    if (valid)
        QCOMPARE(played, name);
    // A killed game goes on under the name ...
    SavedGame saved = savedGame();
    saved.players[0].name = name;
    // A saved game carrying the name reads back only when the name is valid.
    const SavedGameReading reading = readSavedGame(formatSavedGame(saved), anyPicture);
    QCOMPARE(reading.game.has_value(), valid);
    if (valid)
        QCOMPARE(reading.game->players[0].name, name);
    // ... and the finished game counts in Best Games.
    FinishedGame finished = onePlayer(20, 90, 12);
    finished.players[0].name = name;
    // The history line for the game is kept only when the name is valid.
    const QList<FinishedGame> history = readHistory(historyLine(finished));
    QCOMPARE(history.size(), valid ? 1 : 0);
    if (valid) {
        QVERIFY(bestGame(history, RecordKind::OnePlayer, 20) == finished);
        QCOMPARE(onePlayerNames(history), QStringList{name});
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestGameRecords)
#include "test_game_records.moc"
