// The window that makes a card set from photos, driven through its widgets: reading with
// progress, moving a crop with the keys, making the set into the installer's list, cancelling.
#include "fake_platform.h"
#include "frm_card_install.h"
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
    frmCardInstall* form = nullptr;

    explicit Fixture(int count, QSize size = QSize(640, 480)) : FakePlatform(7, "pairlo") {
        QDir(folder.path()).mkdir("pairlo-cardsets");
        QDir(folder.path()).mkdir("photos");
        writeRaw("pairlo.ini", "\"category=Colours.colo\"\r\n");
        for (int i = 1; i <= count; ++i)
            makePhoto(i, size).save(
                photos + QStringLiteral("/img%1.jpg").arg(i, 3, 10, QChar(u'0')), "JPG", 90);
        windows.registerFactory("frmCardInstall",
                                [this] { return new frmCardInstall(windows, platform); });
        form = static_cast<frmCardInstall*>(windows.show("frmCardInstall"));
    }
    ~Fixture() {
        if (windows.isOpen("frmCardInstall"))
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PhotoSetWindow* openWindow() {
        form->mnuMakeSet->trigger();
        return form->findChild<PhotoSetWindow*>();
    }
};

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestPhotoSetWindow : public QObject {
    Q_OBJECT
private slots:
    void makesASetIntoTheInstallersList();
    void cancelLeavesNoSet();
    void saysWhyASetCannotBeMade();
};

void TestPhotoSetWindow::makesASetIntoTheInstallersList() {
    Fixture f(12);
    PhotoSetWindow* window = f.openWindow();
    QVERIFY(window);
    QVERIFY(!window->cmdMakeSet->isEnabled());
    makeBadFiles(f.photos);

    // Reading shows its progress and the file in hand; the window answers meanwhile.
    window->choosePhotos(photoCandidates(f.photos));
    QVERIFY(window->busy());
    QVERIFY(window->barProgress->isVisibleTo(window));
    QVERIFY(!window->cmdChooseFolder->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->labProgress->text().isEmpty() &&
                                 window->labProgress->text().startsWith("img"),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    QVERIFY(window->barProgress->isHidden());
    QCOMPARE(window->lstCards->count(), 12);
    QCOMPARE(window->lstCards->iconSize(), QSize(113, 81));
    QVERIFY(window->lstPassedOver->count() >= 8);
    QVERIFY(window->labCount->text().contains("small (20 cards) board only") ||
            window->labCount->text().contains("small board (20 cards) only"));

    // Arrow keys and + move and zoom the first card's crop, and its card follows.
    QCOMPARE(window->lstCards->currentRow(), 0);
    const auto firstCard = [window] {
        for (const PhotoPreview& photo : window->photos())
            if (photo.path.endsWith("img001.jpg"))
                return photo.crop;
        return CardCrop{};
    };
    const CardCrop before = firstCard();
    const QImage cardBefore = window->lstCards->item(0)->icon().pixmap(113, 81).toImage();
    window->picCrop->setFocus();
    QTest::keyClick(window->picCrop, Qt::Key_Plus);
    QTest::keyClick(window->picCrop, Qt::Key_Plus);
    QTest::keyClick(window->picCrop, Qt::Key_Left);
    const CardCrop after = firstCard();
    QVERIFY(after.zoom > 1.2);
    QVERIFY(after.centreX < before.centreX);
    QVERIFY(window->lstCards->item(0)->icon().pixmap(113, 81).toImage() != cardBefore);

    // A name gives a free prefix; the set is made, listed and ticked in the installer.
    window->txtName->setFocus();
    QTest::keyClicks(window->txtName, "Colours");
    // "col", "colo" and "colou" would take in the pictures of the category "colo".
    QCOMPARE(window->txtPrefix->text(), QStringLiteral("coo"));
    QVERIFY(window->cmdMakeSet->isEnabled());
    QPointer<PhotoSetWindow> alive(window);
    window->cmdMakeSet->click();
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull() || !alive->isVisible(), 60000);
    const QString made = f.sets + "/Colours";
    QCOMPARE(QDir(made).entryList({"*.gif"}).size(), 12);
    QCOMPARE(f.form->Dir1->path(), made);
    QCOMPARE(f.form->CardSetCount, 1);
    QCOMPARE(f.form->labTitle[1]->text(), QStringLiteral("Colours"));
    QVERIFY(f.form->Check1[1]->isChecked());
    QCOMPARE(f.form->CardSetTicks[1], 1);
    QVERIFY(f.form->StatusBar1->text().contains("Colours"));
    QCOMPARE(entries(f.sets), QStringList{"Colours"});
}

void TestPhotoSetWindow::cancelLeavesNoSet() {
    // Larger photos, so that the making is still under way when Cancel is pressed.
    Fixture f(24, QSize(2400, 1800));
    PhotoSetWindow* window = f.openWindow();
    window->choosePhotos(photoCandidates(f.photos));
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 120000);
    QCOMPARE(window->lstCards->count(), 24);
    window->txtName->setText("Stopped");
    window->txtPrefix->setText("stop");
    QTest::keyClick(window->txtPrefix, Qt::Key_P);
    QTest::keyClick(window->txtPrefix, Qt::Key_Backspace);
    QVERIFY(window->cmdMakeSet->isEnabled());

    window->cmdMakeSet->click();
    QVERIFY(window->busy());
    QVERIFY(window->cmdCancel->isVisibleTo(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->barProgress->value() >= 1, 60000);
    window->cmdCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    QVERIFY(window->result().cancelled);
    QVERIFY(window->isVisible());
    QVERIFY(window->labCount->text().contains("cancelled"));
    // Neither the set nor its working folder is there.
    QCOMPARE(entries(f.sets), QStringList());
    QCOMPARE(f.form->CardSetCount, 0);
    window->close();
}

void TestPhotoSetWindow::saysWhyASetCannotBeMade() {
    Fixture f(6);
    PhotoSetWindow* window = f.openWindow();
    window->choosePhotos(photoCandidates(f.photos));
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000);
    window->txtName->setFocus();
    QTest::keyClicks(window->txtName, "Mr. Smith");
    QVERIFY(window->labProblem->isVisibleTo(window));
    QVERIFY(window->labProblem->text().contains("full stop"));
    QVERIFY(!window->cmdMakeSet->isEnabled());
    window->txtName->setText("Six");
    QTest::keyClicks(window->txtName, "!");
    QVERIFY(window->labProblem->isHidden());
    // Six photos serve no board: said plainly, and no making.
    QVERIFY(window->labCount->text().contains("too few"));
    QVERIFY(!window->cmdMakeSet->isEnabled());
    window->close();
}

QTEST_MAIN(TestPhotoSetWindow)
#include "test_photo_set_window.moc"
