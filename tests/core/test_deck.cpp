// Deal orders, candidate pictures, the deal of the pairs, the cover and the reshuffle layout.
#include "core/deck.h"
#include "random.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace pairlo;

namespace {

// A column of the current data row, for use inside an expression.
template <typename T> T column(const char* name) {
    // Reads the named column of the current data row as T, so a value can be used inline without a
    // QFETCH local. T must match the type the column was added with, because the lookup passes its
    // meta type id.
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// Creates each named file in the folder with a one-byte body. A failed open records a test failure
// and leaves only this helper early.
void touch(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

// Builds names with the number zero-padded to four digits, so numbered("p", 3) gives p0001.gif,
// p0002.gif and p0003.gif. The padding makes the names sort in number order. A count of zero gives
// an empty list.
QStringList numbered(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("%1%2.gif").arg(prefix).arg(i, 4, 10, QChar(u'0')));
    return names;
}

// Each dealt name stands on exactly two positions among 1 to cardCount.
void verifyPairs(const CardFaceTable& faces, int pairCount, int cardCount) {
    // Counts how often each name appears. Index 0 of the table is not a position and is never
    // read.
    QHash<QString, int> seen;
    for (int p = 1; p <= cardCount; ++p) {
        QVERIFY2(!faces[p].isEmpty(), qPrintable(QStringLiteral("position %1 empty").arg(p)));
        ++seen[faces[p]];
    }
    // With pairCount distinct names each seen twice, the check also proves that cardCount equals 2
    // * pairCount.
    QCOMPARE(seen.size(), pairCount);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QCOMPARE(it.value(), 2);
}

} // namespace

class TestDeck : public QObject {
    Q_OBJECT
private slots:
    // Adds one row for every board size combined with every deal order from 1 to DealOrderCount.
    void dealOrderLaysEveryPositionOnce_data() {
        QTest::addColumn<int>("cardCount");
        QTest::addColumn<int>("order");
        for (const BoardSize& board : BoardSizes)
            for (int k = 1; k <= DealOrderCount; ++k)
                QTest::addRow("%d cards, order %d", board.cards(), k) << board.cards() << k;
    }
    // Sorting the positions and matching value p at index p - 1 rules out both repeats and gaps.
    // For 20 cards the sorted list must read 1, 2, …, 20.
    void dealOrderLaysEveryPositionOnce() {
        QFETCH(int, cardCount);
        QFETCH(int, order);
        const QList<int> positions = dealOrder(cardCount, order);
        QCOMPARE(positions.size(), cardCount);
        QList<int> sorted = positions;
        std::sort(sorted.begin(), sorted.end());
        for (int p = 1; p <= cardCount; ++p)
            QCOMPARE(sorted[p - 1], p);
    }

    // Each size of the one table has its layout, whose grid holds exactly its cards.
    void everyBoardSizeHasItsLayout() {
        for (const BoardSize& board : BoardSizes) {
            // Layouts are looked up by pair count, not by card count.
            const BoardLayout* layout = boardLayoutFor(board.pairs);
            QVERIFY(layout);
            QCOMPARE(layout->rows * layout->columns, board.cards());
            QCOMPARE(layout->cardCount(), board.cards());
        }
        QCOMPARE(MaxCards, 42);
        // Twelve pairs has no board, which matches dealOrder rejecting 24 cards below.
        QVERIFY(!boardLayoutFor(12));
    }

    void dealOrderUnknownIsEmpty() {
        // A card count with no board and orders outside the known range must all yield an empty
        // list.
        QVERIFY(dealOrder(24, 1).isEmpty());
        QVERIFY(dealOrder(20, 0).isEmpty());
        QVERIFY(dealOrder(20, 8).isEmpty());
    }

    void cardPlaces_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // These rows imply left = 120 + 1920 × column index and top = 480 + 1440 × row index. For
        // example, position 20 with 5 columns is column 4 of row 3, giving 7800 and 4800.
        QTest::newRow("first card top left") << 1 << 5 << 120 << 480;
        QTest::newRow("20 cards: 6 opens the second row") << 6 << 5 << 120 << 1920;
        QTest::newRow("20 cards: last card") << 20 << 5 << 7800 << 4800;
        QTest::newRow("42 cards: 8 opens the second row") << 8 << 7 << 120 << 1920;
        QTest::newRow("42 cards: last card") << 42 << 7 << 11640 << 7680;
    }
    void cardPlaces() {
        QFETCH(int, position);
        QFETCH(int, columns);
        QCOMPARE(cardLeft(position, columns), column<int>("left"));
        QCOMPARE(cardTop(position, columns), column<int>("top"));
    }

    void candidatePictures_data() {
        QTest::addColumn<QStringList>("prefixes"); // categories 1 to n
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("expected");
        // Category 2 carries a leading 0, which the row names treat as a marker.
        const QStringList prefixes{"anim", "0fl", "an"};
        // Only .gif files match, in any letter case, so anim3.bmp is left out.
        QTest::newRow("one category, any case")
            << prefixes << 1 << QStringList{"anim1.gif", "ANIM2.GIF"};
        QTest::newRow("marker dropped when chosen alone")
            << prefixes << 2 << QStringList{"fl1.gif", "fl2.gif"};
        // With 0 selected, the marked category is skipped. The prefix "an" matches anim1.gif,
        // ANIM2.GIF and ant.gif, so the first two appear twice. blank1.gif matches no prefix.
        QTest::newRow("all: marked skipped, overlap listed twice")
            << prefixes << 0
            << QStringList{"anim1.gif", "ANIM2.GIF", "anim1.gif", "ANIM2.GIF", "ant.gif"};
    }
    void candidatePictures() {
        QFETCH(QStringList, prefixes);
        QTemporaryDir dir;
        touch(dir.path(), {"anim1.gif", "ANIM2.GIF", "ant.gif", "fl1.gif", "fl2.gif", "blank1.gif",
                           "anim3.bmp"});
        GameState state;
        // Each category uses the same text for both of its fields.
        for (const QString& prefix : prefixes)
            state.categories.append({prefix, prefix});
        state.selectedCategory = column<int>("selected");
        QFETCH(QStringList, expected);
        QStringList got = buildCandidatePictures(dir.path(), state);
        QCOMPARE(got, expected);
    }

    // The 1200 files exceed the limit when every category is used. Because the last name kept is
    // b0400.gif, all 600 a-pictures come first and the list stops after 400 b-pictures. A single
    // category's 600 files stay under the limit.
    void candidatePicturesStopAtLimit() {
        QTemporaryDir dir;
        touch(dir.path(), numbered("a", 600));
        touch(dir.path(), numbered("b", 600));
        GameState state;
        state.categories = {{"A", "a"}, {"B", "b"}};
        const QStringList all = buildCandidatePictures(dir.path(), state);
        QCOMPARE(all.size(), MaxCandidatePictures);
        QCOMPARE(all.last(), numbered("b", 400).last());
        state.selectedCategory = 1;
        QCOMPARE(buildCandidatePictures(dir.path(), state).size(), 600);
    }

    void coversStopAtLimit() {
        QTemporaryDir dir;
        // 260 covers are written but the list ends at blank0255.gif. The seeded generator makes
        // the 200 draws repeatable.
        touch(dir.path(), numbered("blank", 260));
        const QStringList covers = coverCandidates(dir.path());
        QCOMPARE(covers.size(), MaxCoverPictures);
        QCOMPARE(covers.last(), numbered("blank", 255).last());
        Random random(7);
        for (int i = 0; i < 200; ++i)
            QVERIFY(covers.contains(chooseCover(covers, random)));
        // An empty cover list yields an empty name rather than failing.
        QVERIFY(chooseCover({}, random).isEmpty());
    }

    void dealDeck_data() {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<int>("pairCount");
        QTest::addColumn<bool>("dealt");
        // The rows cover a surplus of names, an exact match for the 42-card board, and repeated
        // names. 30 names with 15 distinct values are enough for 15 pairs, but 20 names with 10
        // distinct values are not.
        QTest::newRow("plenty, small board") << numbered("p", 40) << 10 << true;
        QTest::newRow("exactly enough, large board") << numbered("p", 21) << 21 << true;
        QTest::newRow("duplicates never make two pairs")
            << (numbered("p", 15) + numbered("p", 15)) << 15 << true;
        QTest::newRow("too few distinct though enough names")
            << (numbered("p", 10) + numbered("p", 10)) << 15 << false;
        QTest::newRow("no pictures") << QStringList{} << 10 << false;
    }
    void dealDeck() {
        QFETCH(QStringList, candidates);
        QFETCH(int, pairCount);
        QFETCH(bool, dealt);
        Random random(11);
        CardFaceTable faces;
        // Position 1 is pre-filled so that a failed deal is seen to clear the whole table.
        faces[1] = "left over";
        QCOMPARE(pairlo::dealDeck(candidates, pairCount, 2 * pairCount, random, faces), dealt);
        if (!dealt) {
            for (const QString& face : faces)
                QVERIFY(face.isEmpty());
            return;
        }
        verifyPairs(faces, pairCount, 2 * pairCount);
        // A successful deal must leave every position past the board empty, up to MaxCards.
        for (int p = 2 * pairCount + 1; p <= MaxCards; ++p)
            QVERIFY(faces[p].isEmpty());
    }

    // Over many deals every picture is chosen about equally often and every position is as
    // likely as any other to hold the first picture drawn.
    void dealDeckIsUniform() {
        const QStringList candidates = numbered("p", 30);
        Random random(2024);
        QHash<QString, int> chosen;
        std::array<int, 21> firstPlaces{};
        const int deals = 6000;
        for (int d = 0; d < deals; ++d) {
            CardFaceTable faces;
            QVERIFY(pairlo::dealDeck(candidates, 10, 20, random, faces));
            // Putting the board into a set counts each picture once per deal, even though it lies
            // on two positions.
            QSet<QString> onBoard(faces.begin() + 1, faces.begin() + 21);
            for (const QString& name : onBoard)
                ++chosen[name];
        }
        // 10 of 30 pictures per deal: each is expected 2000 times.
        for (const QString& name : candidates)
            QVERIFY2(std::abs(chosen[name] - deals / 3) < 200, qPrintable(name));

        // On an empty 20-card board, each position should take about 6000 / 20 = 300 first
        // placements. The tolerance is 90.
        Random placing(99);
        for (int d = 0; d < deals; ++d) {
            CardFaceTable faces;
            ++firstPlaces[placeOnFreePosition(faces, 20, "x", placing)];
        }
        // Zero is the give-up result, as the full-board test shows, so an empty board must never
        // produce it.
        QCOMPARE(firstPlaces[0], 0);
        for (int p = 1; p <= 20; ++p)
            QVERIFY2(std::abs(firstPlaces[p] - deals / 20) < 90, qPrintable(QString::number(p)));
    }

    void placeOnFullBoardGivesUp() {
        CardFaceTable faces;
        for (int p = 1; p <= 20; ++p)
            faces[p] = "x";
        Random random(3);
        // With positions 1 to 20 all taken, there is no free slot and the result is 0.
        QCOMPARE(placeOnFreePosition(faces, 20, "y", random), 0);
    }

    void layOutAgain_data() {
        QTest::addColumn<int>("cardCount");
        QTest::addColumn<QStringList>("pool");
        // The rows cover a single pair spread over the 42-card grid, a full 20-card pool, and an
        // empty pool.
        QTest::newRow("one pair left spreads over the full grid")
            << 42 << QStringList{"a.gif", "a.gif"};
        QTest::newRow("full small board") << 20 << (numbered("p", 10) + numbered("p", 10));
        QTest::newRow("nothing left") << 30 << QStringList{};
    }
    void layOutAgain() {
        QFETCH(int, cardCount);
        QFETCH(QStringList, pool);
        Random random(5);
        CardFaceTable faces;
        // Every position starts as "stale", so the count below proves the old faces are cleared.
        // After the call, only the returned positions may hold faces.
        for (int p = 1; p <= cardCount; ++p)
            faces[p] = "stale";
        const QList<int> positions = pairlo::layOutAgain(faces, cardCount, pool, random);
        QCOMPARE(positions.size(), pool.size());
        QCOMPARE(QSet<int>(positions.begin(), positions.end()).size(), pool.size());
        for (int j = 0; j < pool.size(); ++j) {
            QVERIFY(positions[j] >= 1 && positions[j] <= cardCount);
            // positions[j] must be where pool[j] was laid. The positions must be distinct and lie
            // within 1 to cardCount.
            QCOMPARE(faces[positions[j]], pool[j]);
        }
        int filled = 0;
        for (int p = 1; p <= cardCount; ++p)
            filled += faces[p].isEmpty() ? 0 : 1;
        QCOMPARE(filled, pool.size());
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDeck)
#include "test_deck.moc"
