// The board at any window size: scaled and turned to fill it, full screen, remembered per size,
// played by touch, and a computer player that waits while the board is covered.
#include "board/board_scale.h"
#include "board/board_settings.h"
#include "board_fixture.h"
#include "results/about_window.h"

#include <QMenuBar>
#include <QPointingDevice>
#include <QScreen>
#include <QWindow>

namespace {

// The window size that gives the board's surface `size`.
QSize windowFor(BoardWindow* form, const QSize& size) {
    return size + QSize(0, form->height() - form->surface->height());
}

void resizeBoard(BoardWindow* form, const QSize& size) {
    form->resize(windowFor(form, size));
    QCoreApplication::processEvents();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QColor pixelAt(QWidget* widget, const QPoint& point) {
    return widget->grab().toImage().pixelColor(point);
}

} // namespace

class TestBoardScreen : public QObject {
    Q_OBJECT
private slots:
    // At any size and shape every card keeps the classic card's proportions, the board stays
    // centred with even margins, and every caption and the pause panel lie on the board.
    void boardFillsItsWindow_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("columns");
        QTest::newRow("20 cards, classic size") << 10 << QSize(635, 448) << 5;
        QTest::newRow("20 cards, wide") << 10 << QSize(1600, 600) << 5;
        QTest::newRow("20 cards, tall") << 10 << QSize(500, 900) << 4;
        QTest::newRow("30 cards, twice the size") << 15 << QSize(1540, 1096) << 6;
        QTest::newRow("30 cards, tall") << 15 << QSize(700, 1100) << 5;
        QTest::newRow("42 cards, full HD") << 21 << QSize(1920, 1055) << 7;
        QTest::newRow("42 cards, tall") << 21 << QSize(1080, 1800) << 6;
        QTest::newRow("42 cards, smallest") << 21 << QSize(478, 340) << 7;
    }
    void boardFillsItsWindow() {
        QFETCH(int, pairs);
        QFETCH(QSize, area);
        QFETCH(int, columns);
        Board board(Choice{.pairs = pairs});
        BoardWindow* form = board.start();
        resizeBoard(form, area);
        QCOMPARE(form->surface->size(), area);
        const BoardFit& fit = form->fit();
        QCOMPARE(fit.places.columns, columns);
        QCOMPARE(fit.places.portrait, columns != boardLayoutFor(pairs)->columns);

        const QRect shown = fit.board();
        QVERIFY(QRect(QPoint(), area).contains(shown));
        const int left = shown.left(), right = area.width() - shown.right() - 1;
        const int top = shown.top(), bottom = area.height() - shown.bottom() - 1;
        QVERIFY2(
            qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(left).arg(right).arg(top).arg(bottom)));
        QVERIFY(qMin(left + right, top + bottom) <= 2); // one way round the board fills the window

        const QSize cardSize = form->cards[1]->size();
        QVERIFY(qAbs(double(cardSize.width()) / cardSize.height() - 113.0 / 81) < 0.03);
        QVERIFY(cardSize.width() >= 59);
        QRegion covered;
        for (int p = 1; p <= 2 * pairs; ++p) {
            const QRect card = form->cards[p]->geometry();
            QCOMPARE(card.size(), cardSize);
            QVERIFY(shown.contains(card));
            QVERIFY(!covered.intersects(card));
            covered += card;
            // Positions run row by row in the grid the screen shows.
            const QRect first = form->cards[1]->geometry();
            const int row = (p - 1) / columns, column = (p - 1) % columns;
            QCOMPARE(card.x() > first.x(), column > 0);
            QCOMPARE(card.y() > first.y(), row > 0);
        }
        for (CaptionLabel* caption :
             {form->categoryCaption, form->turnPrompt, form->matchesCaption, form->matchCount,
              form->clockDisplay, form->reshuffleNotice}) {
            QVERIFY2(shown.contains(caption->geometry()), qPrintable(caption->objectName()));
            // Text is set at the scaled size (13.5 points are 18 pixels at the classic size), not
            // drawn as scaled pixels.
            if (caption != form->reshuffleNotice)
                QCOMPARE(caption->font().pixelSize(), qRound(18 * fit.scale));
        }
        // Below the cards in both orientations.
        QVERIFY(form->turnPrompt->y() > form->cards[2 * pairs]->geometry().bottom());
        QVERIFY(form->matchCount->y() > form->cards[2 * pairs]->geometry().bottom());

        form->pauseAction->trigger();
        QVERIFY(shown.contains(form->pausePanel->geometry()));
        for (int p = 1; p <= 2 * pairs; ++p)
            QVERIFY(form->pausePanel->geometry().contains(form->cards[p]->geometry()));
        form->pauseAction->trigger();

        // The keyboard frame lies on the framed card at its scaled width.
        QTest::keyClick(form, Qt::Key_Right);
        const int framed = form->keyboardCard();
        QVERIFY(framed > 0);
        CardImage* card = form->cards[framed];
        const int inset = qMax(1, card->width() * 2 / 113);
        const QColor edge = pixelAt(card, QPoint(card->width() / 2, inset));
        QVERIFY2(edge.red() > 200 && edge.green() > 120 && edge.blue() < 90,
                 qPrintable(edge.name()));
    }

    // A click at the centre of a card turns that card on a scaled and on a turned board.
    void clickTurnsTheCardUnderIt_data() {
        QTest::addColumn<QSize>("area");
        QTest::newRow("scaled up") << QSize(1700, 1100);
        QTest::newRow("turned") << QSize(700, 1300);
    }
    void clickTurnsTheCardUnderIt() {
        QFETCH(QSize, area);
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.start();
        resizeBoard(form, area);
        for (int p : {1, 23, 42}) {
            QWidget* card = form->cards[p];
            const QPoint centre = card->mapTo(form, card->rect().center());
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, centre);
            QCOMPARE(form->game().firstCard, p);
            board.settle();
            board.timers.advance(3000);
            // Turn the card back by finishing the attempt on another card.
            const int other = p == 1 ? 2 : 1;
            board.click(other);
            board.settle();
            board.timers.advance(3000);
        }
    }

    // A tap on a touch screen turns the card under the finger.
    void tapTurnsACard() {
        Board board(Choice{.pairs = 10});
        BoardWindow* form = board.start();
        resizeBoard(form, QSize(1270, 896));
        QPointingDevice* screen = QTest::createTouchDevice();
        QWidget* card = form->cards[7];
        const QPoint centre = card->mapTo(form, card->rect().center());
        QTest::touchEvent(form->windowHandle(), screen).press(0, centre);
        QTest::touchEvent(form->windowHandle(), screen).release(0, centre);
        QCoreApplication::processEvents();
        QCOMPARE(form->game().firstCard, 7);
    }

    // The board opens at its classic size where it fits, and scaled down to fit where not.
    void openingSize_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("opens");
        QTest::newRow("42 cards on a large screen") << 21 << QSize(1904, 980) << QSize(900, 640);
        QTest::newRow("20 cards on a small screen") << 10 << QSize(1008, 520) << QSize(635, 448);
        QTest::newRow("42 cards on a 1024 x 600 screen")
            << 21 << QSize(1008, 520) << QSize(731, 520);
        QTest::newRow("never below the smallest") << 21 << QSize(200, 100) << QSize(478, 340);
    }
    void openingSize() {
        QFETCH(int, pairs);
        QFETCH(QSize, room);
        QFETCH(QSize, opens);
        QCOMPARE(openingBoardSize(*boardLayoutFor(pairs), room), opens);
    }

    // The portrait grid keeps every card's number, face and place in the deal: the arrow keys
    // follow the screen and the saved game is the one a landscape board would keep.
    void portraitKeepsTheGame() {
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.start();
        CardFaceTable faces;
        for (int p = 1; p <= 42; ++p)
            faces[p] = form->cardFace(p);
        resizeBoard(form, QSize(800, 1200));
        QVERIFY(form->fit().places.portrait);
        QCOMPARE(form->fit().places.columns, 6);
        for (int p = 1; p <= 42; ++p) {
            QCOMPARE(form->cardFace(p), faces[p]);
            QCOMPARE(form->cards[p]->accessibleName(), QStringLiteral("Card %1, face down").arg(p));
        }
        QTest::keyClick(form, Qt::Key_Down);
        QCOMPARE(form->keyboardCard(), 1);
        QTest::keyClick(form, Qt::Key_Down);
        QCOMPARE(form->keyboardCard(), 7); // one row of six below
        QTest::keyClick(form, Qt::Key_Left);
        QCOMPARE(form->keyboardCard(), 6); // the end of the row above
        QTest::keyClick(form->cards[6], Qt::Key_Space);
        QCOMPARE(form->game().firstCard, 6);
        QCOMPARE(form->cards[6]->pictureName(), faces[6]);
        board.click(7);
        board.settle();
        board.timers.advance(3000);
        form->waitForFiles();
        const QByteArray turned = contentOf(board.platform.path("pairlo.sav"));
        resizeBoard(form, QSize(1200, 800));
        QVERIFY(!form->fit().places.portrait);
        form->waitForFiles();
        QCOMPARE(contentOf(board.platform.path("pairlo.sav")), turned);
    }

    // F11 and the File menu's item fill the screen and give the window back; Escape leaves full
    // screen and does nothing otherwise.
    void fullScreen() {
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.start();
        QCOMPARE(form->fullScreenAction->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(form->fileMenu->actions().contains(form->fullScreenAction));
        form->fullScreenAction->trigger();
        QVERIFY(form->isFullScreen());
        QVERIFY(form->fullScreenAction->isChecked());
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->isFullScreen());
        QVERIFY(!form->fullScreenAction->isChecked());
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(board.windows.isOpen("BoardWindow"));
        QVERIFY(!form->isFullScreen());
    }

    // Each board size opens as it was last left, in a file of its own.
    void rememberedPerSize() {
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.start();
        resizeBoard(form, QSize(1200, 850));
        const QSize left = form->size();
        form->close();
        QVERIFY(QFileInfo::exists(board.platform.path(BoardSettingsFile)));
        QVERIFY(!QFileInfo::exists(board.platform.path("pairlo.cfg")));

        form = board.start();
        QCOMPARE(form->size(), left);
        form->fullScreenAction->trigger();
        form->close();
        form = board.start();
        QVERIFY(form->isFullScreen());
        form->fullScreenAction->trigger();
        QCOMPARE(form->size(), left);
        form->close();

        // Another size keeps its own: the 20-card board opens at its classic size.
        board.state.pairCount = 10;
        form = board.start();
        QCOMPARE(form->surface->size(), QSize(635, 448));
        form->close();
        QCOMPARE(readBoardSettings(board.platform.gameFolder, 42).size, left);
    }

    // The settings file: read back as written, unreadable entries ignored, and a write that
    // fails leaves the file as it was.
    void settingsFile() {
        QTemporaryDir dir;
        QVERIFY(writeBoardSettings(dir.path(), 20, {QSize(700, 500), BoardShow::Maximised}));
        QVERIFY(writeBoardSettings(dir.path(), 42, {QSize(1000, 700), BoardShow::FullScreen}));
        QCOMPARE(readBoardSettings(dir.path(), 20).size, QSize(700, 500));
        QCOMPARE(readBoardSettings(dir.path(), 20).show, BoardShow::Maximised);
        QCOMPARE(readBoardSettings(dir.path(), 42).show, BoardShow::FullScreen);
        QVERIFY(readBoardSettings(dir.path(), 30).size.isEmpty());

        const QString path = dir.filePath(BoardSettingsFile);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[cards30]\nwidth=-5\nheight=zz\nshow=sideways\n");
        file.close();
        QCOMPARE(readBoardSettings(dir.path(), 30).size, QSize());
        QCOMPARE(readBoardSettings(dir.path(), 30).show, BoardShow::Normal);

        // A folder where the file should be: the write fails and loses nothing.
        QTemporaryDir blocked;
        QVERIFY(QDir(blocked.path()).mkdir(BoardSettingsFile));
        QVERIFY(!writeBoardSettings(blocked.path(), 20, {QSize(700, 500), BoardShow::Normal}));
        QVERIFY(QFileInfo(blocked.filePath(BoardSettingsFile)).isDir());
    }

    // A picture is drawn from its own pixels, scaled once per size shown: a large source is
    // scaled down, a classic one up, and painting again reuses the scaled picture.
    void picturesScaledOncePerSize_data() {
        QTest::addColumn<QSize>("source");
        QTest::newRow("four times the classic card") << QSize(452, 324);
        QTest::newRow("classic card") << QSize(113, 81);
    }
    void picturesScaledOncePerSize() {
        QFETCH(QSize, source);
        QTemporaryDir dir;
        QImage image(source, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(QRect(QPoint(), source / 2), Qt::red);
        QVERIFY(image.save(dir.filePath("face.png"), "PNG"));
        const CardPicture picture = loadCardPicture(dir.path(), "face.png");
        QCOMPARE(picture.pixmap.size(), source);
        CardImage card;
        card.setPicture(picture);
        for (const QSize& size : {QSize(226, 162), QSize(113, 81), QSize(339, 243)}) {
            card.resize(size);
            const QImage first = card.grab().toImage();
            const qint64 key = picture.scaled->cacheKey();
            QCOMPARE(picture.scaled->size(), size * card.devicePixelRatioF());
            QCOMPARE(card.grab().toImage(), first);
            QCOMPARE(picture.scaled->cacheKey(), key);
            // Sharp where the source has the detail: the quarter's edge is not blurred across.
            QCOMPARE(first.pixelColor(size.width() / 4, size.height() / 4), QColor(Qt::red));
            QCOMPARE(first.pixelColor(size.width() * 3 / 4, size.height() * 3 / 4),
                     QColor(Qt::white));
        }
        QCOMPARE(picture.pixmap.size(), source); // the source itself is kept as it is
    }

    // The felt lies under the whole window at any size, with its stitched seam along all four
    // edges of the window (a little darker than the felt just inside it).
    void feltSeamAlongEveryEdge_data() {
        QTest::addColumn<QSize>("area");
        QTest::newRow("classic size") << QSize(900, 640);
        QTest::newRow("wide") << QSize(1600, 700);
        QTest::newRow("tall") << QSize(700, 1200);
    }
    void feltSeamAlongEveryEdge() {
        QFETCH(QSize, area);
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.start();
        resizeBoard(form, area);
        // The felt alone: the cards and captions are put out of the way.
        for (QWidget* child : form->surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->hide();
        const QImage shot = form->surface->grab().toImage();
        QCOMPARE(shot.size(), area);
        // Each edge: a strip along it, 2 to 16 pixels in, over 120 pixels about its middle. Most
        // of it is felt; the seam's stitches are darker.
        struct Edge {
            const char* name;
            QPoint start;
            QPoint along;
            QPoint inward;
        };
        const int w = area.width(), h = area.height();
        const Edge edges[] = {
            {"left", {0, h / 2 - 60}, {0, 1}, {1, 0}},
            {"right", {w - 1, h / 2 - 60}, {0, 1}, {-1, 0}},
            {"top", {w / 2 - 60, 0}, {1, 0}, {0, 1}},
            {"bottom", {w / 2 - 60, h - 1}, {1, 0}, {0, -1}},
        };
        for (const Edge& edge : edges) {
            QList<int> strip;
            for (int a = 0; a < 120; ++a)
                for (int d = 2; d <= 16; ++d) {
                    const QPoint at = edge.start + edge.along * a + edge.inward * d;
                    strip.append(qGray(shot.pixel(at)));
                }
            std::sort(strip.begin(), strip.end());
            const int felt = strip[strip.size() / 2];
            QVERIFY2(felt > 150, edge.name);                // the felt, not the dark fill under it
            QVERIFY2(strip.first() < felt - 12, edge.name); // the seam
        }
    }

    // The results open centred over the board wherever the board was, kept on its screen where
    // the board lay near an edge.
    void resultsOpenOverTheBoard_data() {
        QTest::addColumn<QRect>("boardPlace");
        QTest::newRow("board in the middle") << QRect(60, 40, 700, 500);
        QTest::newRow("board half off the right") << QRect(500, 300, 700, 500);
    }
    void resultsOpenOverTheBoard() {
        QFETCH(QRect, boardPlace);
        Board board(Choice{.players = 2});
        board.windows.registerFactory("RankingWindow", [&board] {
            auto* results = new StandInForm(board.windows, QStringLiteral("RankingWindow"));
            results->resize(300, 200);
            return results;
        });
        BoardWindow* form = board.start();
        form->setGeometry(boardPlace);
        QCoreApplication::processEvents();
        const QRect boardFrame = form->frameGeometry();
        QScreen* const boardScreen = form->screen();
        for (int i = 0; i < 10 && board.windows.isOpen("BoardWindow"); ++i)
            board.findPair();
        board.timers.advance(3000);
        QWidget* results = board.windows.find("RankingWindow");
        QVERIFY(results);
        QCOMPARE(results->screen(), boardScreen);
        const QRect free = results->screen()->availableGeometry();
        const QRect shown = results->frameGeometry();
        QVERIFY2(free.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        QVERIFY(boardFrame.contains(shown.center()));
        if (free.contains(boardFrame))
            QVERIFY((shown.center() - boardFrame.center()).manhattanLength() <= 2);
    }

    // The computer does not play behind another window or under an open menu: its pause stands
    // still and goes on once the board is in front again.
    void computerWaitsWhileCovered() {
        Board board(Choice{.players = 2, .computers = {int(ComputerStrength::Good)}});
        board.windows.registerFactory("AboutWindow",
                                      [&board] { return new AboutWindow(board.context); });
        BoardWindow* form = board.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        board.missAndSettle();
        QVERIFY(form->isComputerTurn());
        const int faces = board.faceUpCount();

        form->aboutAction->trigger();
        QWidget* about = board.windows.find("AboutWindow");
        QVERIFY(about);
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QVERIFY(form->isCovered());
        board.timers.advance(20'000);
        QCOMPARE(board.faceUpCount(), faces);
        QVERIFY(form->isComputerTurn());

        about->close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(!form->isCovered());
        const int waited = board.untilFacesChange();
        QVERIFY2(waited > 0 && waited <= pause::ComputerCardMax,
                 qPrintable(QString::number(waited)));

        // An open menu holds it the same way.
        form->fileMenu->popup(form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(form->isCovered());
        const int shown = board.faceUpCount();
        board.timers.advance(20'000);
        QCOMPARE(board.faceUpCount(), shown);
        form->fileMenu->hide();
        QVERIFY(!form->isCovered());
        QVERIFY(board.untilFacesChange() > 0);
    }
};

QTEST_MAIN(TestBoardScreen)
#include "test_board_screen.moc"
