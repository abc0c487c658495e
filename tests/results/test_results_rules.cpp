// The ranking of several players and the success ratio of one player.
#include "results/results_rules.h"

#include <QtTest>

using namespace pairlo;

class ResultsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void ranking_data();
    void ranking();
    void ratio_data();
    void ratio();
};

void ResultsRulesTest::ranking_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("matches");
    QTest::addColumn<QString>("expectedOrder");
    QTest::addColumn<QList<int>>("expectedMatches");
    // Names are A, B, C, D in the order of play; four entries are always filled, as a game of
    // fewer players leaves those of an earlier, larger game behind.
    QTest::newRow("two players, the second ahead")
        << 2 << QList<int>{4, 6, 0, 0} << "BACD" << QList<int>{6, 4, 0, 0};
    QTest::newRow("tie for first keeps order of play")
        << 3 << QList<int>{3, 5, 5, 0} << "BCAD" << QList<int>{5, 5, 3, 0};
    QTest::newRow("tied pair behind the winner comes out reversed")
        << 3 << QList<int>{2, 2, 4, 0} << "CBAD" << QList<int>{4, 2, 2, 0};
    QTest::newRow("all equal stay in order of play")
        << 4 << QList<int>{5, 5, 5, 5} << "ABCD" << QList<int>{5, 5, 5, 5};
    QTest::newRow("ascending counts end fully reversed")
        << 4 << QList<int>{1, 2, 3, 4} << "DCBA" << QList<int>{4, 3, 2, 1};
    QTest::newRow("players beyond the count are left alone")
        << 2 << QList<int>{1, 3, 9, 8} << "BACD" << QList<int>{3, 1, 9, 8};
    QTest::newRow("one player is not ranked")
        << 1 << QList<int>{0, 5, 0, 0} << "ABCD" << QList<int>{0, 5, 0, 0};
}

void ResultsRulesTest::ranking() {
    QFETCH(int, players);
    QFETCH(QList<int>, matches);
    QFETCH(QString, expectedOrder);
    QFETCH(QList<int>, expectedMatches);
    GameState state;
    for (int i = 1; i <= players; ++i)
        state.players.append({QString(QChar('A' + i - 1)), matches[i - 1]});
    rankPlayers(state);
    // Seats beyond the players of the game take no part and keep their places.
    QString order;
    QList<int> ranked;
    for (int i = 1; i <= MaxPlayers; ++i) {
        const Player player = i <= players ? state.players[i - 1]
                                           : Player{QString(QChar('A' + i - 1)), matches[i - 1]};
        order += player.name;
        ranked.append(player.matches);
    }
    QCOMPARE(order, expectedOrder);
    QCOMPARE(ranked, expectedMatches);
}

void ResultsRulesTest::ratio_data() {
    QTest::addColumn<int>("cardCount");
    QTest::addColumn<QList<int>>("misses"); // positions 1 on; the rest of the table stays 0
    QTest::addColumn<QString>("expected");  // empty: no ratio
    const auto repeat = [](int count, int value) { return QList<int>(count, value); };
    QTest::newRow("no failed attempt") << 20 << repeat(20, 1) << "100 %";
    QTest::newRow("every card in one failed attempt") << 42 << repeat(42, 1) << "100 %";
    QTest::newRow("one card in three failed attempts")
        << 20 << QList<int>{3} + repeat(19, 1) << "90 %";
    QTest::newRow("truncated, not rounded") << 20 << repeat(10, 2) + repeat(10, 1) << "66 %";
    QTest::newRow("every card in two failed attempts") << 30 << repeat(30, 2) << "50 %";
    QTest::newRow("positions past the board do not count")
        << 20 << repeat(20, 1) + repeat(22, 9) << "100 %";
    QTest::newRow("never above a hundred") << 20 << repeat(10, 1) << "100 %";
    QTest::newRow("nothing to divide by") << 0 << repeat(42, 1) << "";
    QTest::newRow("huge counts do not overflow") << 42 << repeat(42, 2'000'000'000) << "0 %";
}

void ResultsRulesTest::ratio() {
    QFETCH(int, cardCount);
    QFETCH(QList<int>, misses);
    QFETCH(QString, expected);
    GameState state;
    state.pairCount = cardCount / 2;
    // The shared state holds one count per position of the board.
    state.cardMisses = misses.mid(0, cardCount);
    state.cardMisses.resize(cardCount);
    const std::optional<int> ratio = successRatio(state.cardCount(), missTotal(state.cardMisses));
    QCOMPARE(ratio ? ratioText(*ratio) : QString(), expected);
}

QTEST_APPLESS_MAIN(ResultsRulesTest)
#include "test_results_rules.moc"
