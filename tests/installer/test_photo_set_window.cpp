// The window that makes a card set from photos, driven through its widgets: reading with
// progress, moving a crop with the keys, making the set into the installer's list, cancelling.
#include "fake_platform.h"
#include "installer_window.h"
#include "photo_fixture.h"
#include "photo_set_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// A game folder beside its card sets folder, a folder of photos, and the installer window.
struct Fixture : FakePlatform {
    QString sets = folder.filePath("pairlo-cardsets");
    QString photos = folder.filePath("photos");
    WindowRegistry windows;
    InstallerWindow* form = nullptr;

    explicit Fixture(int count, QSize size = QSize(640, 480)) : FakePlatform(7, "pairlo") {
        QDir(folder.path()).mkdir("pairlo-cardsets");
        QDir(folder.path()).mkdir("photos");
        writeRaw("pairlo.ini", "\"category=Colours.colo\"\r\n");
        for (int i = 1; i <= count; ++i)
            makePhoto(i, size).save(
                photos + QStringLiteral("/img%1.jpg").arg(i, 3, 10, QChar(u'0')), "JPG", 90);
        windows.registerFactory("InstallerWindow",
                                [this] { return new InstallerWindow(windows, platform); });
        form = static_cast<InstallerWindow*>(windows.show("InstallerWindow"));
    }
    ~Fixture() {
        if (windows.isOpen("InstallerWindow"))
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window as the installer opens it from the photo module, here from the code linked in.
    PhotoSetWindow* openWindow() {
        auto* window = new PhotoSetWindow(gameFolder, sets, form);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &PhotoSetWindow::setMade, form, &InstallerWindow::cardSetMade);
        window->show();
        return window;
    }
};

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestPhotoSetWindow : public QObject {
    Q_OBJECT
private slots:
    void menuLoadsThePhotoModule();
    void missingModuleIsSaid_data();
    void missingModuleIsSaid();
    void makesASetIntoTheInstallersList();
    void cancelLeavesNoSet();
    void saysWhyASetCannotBeMade();
};

// The installer's menu loads the real module from the build's game folder and opens its window
// once, however often it is asked for.
void TestPhotoSetWindow::menuLoadsThePhotoModule() {
    Fixture f(0);
    f.form->makeSetAction->trigger();
    const QList<QWidget*> opened =
        f.form->findChildren<QWidget*>("PhotoSetWindow", Qt::FindDirectChildrenOnly);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0]->isVisible());
    QVERIFY(!opened[0]->windowIcon().isNull());
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains("/pairlo-photos.so"));
    f.form->makeSetAction->trigger();
    QCOMPARE(f.form->findChildren<QWidget*>("PhotoSetWindow").size(), 1);
    QVERIFY(f.messages.entries.isEmpty());
    opened[0]->close();
}

// Without its module the installer says why and goes on; it never crashes.
void TestPhotoSetWindow::missingModuleIsSaid_data() {
    QTest::addColumn<QByteArray>("moduleBytes"); // empty: no file at all
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("a damaged module") << QByteArray("\x7f"
                                                    "ELF but nothing after");
}

void TestPhotoSetWindow::missingModuleIsSaid() {
    QFETCH(QByteArray, moduleBytes);
    Fixture f(0);
    const QString module = f.folder.filePath("pairlo-photos.so");
    if (!moduleBytes.isEmpty())
        writeBytes(module, moduleBytes);
    f.form->photoModuleCandidates = {module};
    f.form->makeSetAction->trigger();
    QVERIFY(f.form->findChildren<QWidget*>("PhotoSetWindow").isEmpty());
    QCOMPARE(f.messages.entries.size(), 1);
    QVERIFY2(f.messages.entries[0].text.contains("pairlo-photos.so") &&
                 f.messages.entries[0].text.contains("cannot be made from photos"),
             qPrintable(f.messages.entries[0].text));
    QVERIFY(f.form->isVisible());
}

void TestPhotoSetWindow::makesASetIntoTheInstallersList() {
    Fixture f(12);
    PhotoSetWindow* window = f.openWindow();
    QVERIFY(window);
    QVERIFY(!window->makeSetButton->isEnabled());
    makeBadFiles(f.photos);

    // Reading shows its progress and the file in hand; the window answers meanwhile.
    window->choosePhotos(photoCandidates(f.photos));
    QVERIFY(window->busy());
    QVERIFY(window->progressBar->isVisibleTo(window));
    QVERIFY(!window->chooseFolderButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->progressLine->text().isEmpty() &&
                                 window->progressLine->text().startsWith("img"),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    QVERIFY(window->progressBar->isHidden());
    QCOMPARE(window->cardList->count(), 12);
    QCOMPARE(window->cardList->iconSize(), QSize(113, 81));
    QVERIFY(window->passedOverList->count() >= 8);
    QVERIFY(window->countLine->text().contains("small (20 cards) board only") ||
            window->countLine->text().contains("small board (20 cards) only"));

    // Arrow keys and + move and zoom the first card's crop, and its card follows.
    QCOMPARE(window->cardList->currentRow(), 0);
    const auto firstCard = [window] {
        for (const PhotoPreview& photo : window->photos())
            if (photo.path.endsWith("img001.jpg"))
                return photo.crop;
        return CardCrop{};
    };
    const CardCrop before = firstCard();
    const QImage cardBefore = window->cardList->item(0)->icon().pixmap(113, 81).toImage();
    window->cropView->setFocus();
    QTest::keyClick(window->cropView, Qt::Key_Plus);
    QTest::keyClick(window->cropView, Qt::Key_Plus);
    QTest::keyClick(window->cropView, Qt::Key_Left);
    const CardCrop after = firstCard();
    QVERIFY(after.zoom > 1.2);
    QVERIFY(after.centreX < before.centreX);
    QVERIFY(window->cardList->item(0)->icon().pixmap(113, 81).toImage() != cardBefore);

    // A name gives a free prefix; the set is made, listed and ticked in the installer.
    window->nameBox->setFocus();
    QTest::keyClicks(window->nameBox, "Colours");
    // "col", "colo" and "colou" would take in the pictures of the category "colo".
    QCOMPARE(window->prefixBox->text(), QStringLiteral("coo"));
    QVERIFY(window->makeSetButton->isEnabled());
    QPointer<PhotoSetWindow> alive(window);
    window->makeSetButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull() || !alive->isVisible(), 60000);
    const QString made = f.sets + "/Colours";
    QCOMPARE(QDir(made).entryList({"*.gif"}).size(), 12);
    QCOMPARE(f.form->folderList->path(), made);
    QCOMPARE(f.form->cardSetCount, 1);
    QCOMPARE(f.form->titles[1]->text(), QStringLiteral("Colours"));
    QVERIFY(f.form->ticks[1]->isChecked());
    QCOMPARE(f.form->cardSetTicks[1], 1);
    // The status bar's one line holds the whole sentence; the full folder is its tooltip.
    const QLabel* status = f.form->statusLabel;
    QVERIFY(status->text().contains("Colours") && status->text().endsWith("ready to install."));
    QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <=
                 status->contentsRect().width() - status->indent(),
             qPrintable(status->text()));
    QVERIFY(status->toolTip().contains(QDir::toNativeSeparators(made)));
    QCOMPARE(entries(f.sets), QStringList{"Colours"});
}

void TestPhotoSetWindow::cancelLeavesNoSet() {
    // Larger photos, so that the making is still under way when Cancel is pressed.
    Fixture f(24, QSize(2400, 1800));
    PhotoSetWindow* window = f.openWindow();
    window->choosePhotos(photoCandidates(f.photos));
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 120000);
    QCOMPARE(window->cardList->count(), 24);
    window->nameBox->setText("Stopped");
    window->prefixBox->setText("stop");
    QTest::keyClick(window->prefixBox, Qt::Key_P);
    QTest::keyClick(window->prefixBox, Qt::Key_Backspace);
    QVERIFY(window->makeSetButton->isEnabled());

    window->makeSetButton->click();
    QVERIFY(window->busy());
    QVERIFY(window->cancelButton->isVisibleTo(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->progressBar->value() >= 1, 60000);
    window->cancelButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    QVERIFY(window->result().cancelled);
    QVERIFY(window->isVisible());
    QVERIFY(window->countLine->text().contains("cancelled"));
    // Neither the set nor its working folder is there.
    QCOMPARE(entries(f.sets), QStringList());
    QCOMPARE(f.form->cardSetCount, 0);
    window->close();
}

void TestPhotoSetWindow::saysWhyASetCannotBeMade() {
    Fixture f(6);
    PhotoSetWindow* window = f.openWindow();
    window->choosePhotos(photoCandidates(f.photos));
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    window->nameBox->setFocus();
    QTest::keyClicks(window->nameBox, "Mr. Smith");
    QVERIFY(window->problemLine->isVisibleTo(window));
    QVERIFY(window->problemLine->text().contains("full stop"));
    QVERIFY(!window->makeSetButton->isEnabled());
    window->nameBox->setText("Six");
    QTest::keyClicks(window->nameBox, "!");
    QVERIFY(window->problemLine->isHidden());
    // Six photos serve no board: said plainly, and no making.
    QVERIFY(window->countLine->text().contains("too few"));
    QVERIFY(!window->makeSetButton->isEnabled());
    window->close();
}

QTEST_MAIN(TestPhotoSetWindow)
#include "test_photo_set_window.moc"
