// The window that makes a card set from the player's photos: choose them, name the set, see and
// adjust every card, make it. The reading and making run on a thread of their own.
#include "photo_set_window.h"

#include "pictures.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QVBoxLayout>

namespace pairlo {

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QImage decodePreview(const PhotoPreview& preview) {
    return QImage::fromData(preview.picture, "JPG").convertToFormat(QImage::Format_RGB888);
}

} // namespace

PhotoSetWindow::PhotoSetWindow(const QString& gameFolder, const QString& cardSetsFolder,
                               QWidget* parent)
    : QDialog(parent), gameFolder(gameFolder), cardSetsFolder(cardSetsFolder),
      inUse(prefixesInUse(gameFolder, cardSetsFolder)) {
    setObjectName(QStringLiteral("PhotoSetWindow"));
    setWindowTitle(tr("Make a Card Set from Photos"));
    setWindowIcon(readWindowIcon(QStringLiteral("installer_icon")));

    auto* layout = new QVBoxLayout(this);

    auto* sourceRow = new QHBoxLayout;
    cmdChooseFolder = makeButton(this, QStringLiteral("cmdChooseFolder"), tr("Choose &Folder..."));
    cmdChooseFiles = makeButton(this, QStringLiteral("cmdChooseFiles"), tr("Choose P&hotos..."));
    labSource = makeLabel(this, QStringLiteral("labSource"),
                          tr("Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, "
                             "GIF or HEIC."));
    sourceRow->addWidget(cmdChooseFolder);
    sourceRow->addWidget(cmdChooseFiles);
    sourceRow->addWidget(labSource, 1);
    layout->addLayout(sourceRow);
    connect(cmdChooseFolder, &QPushButton::clicked, this, &PhotoSetWindow::cmdChooseFolder_Click);
    connect(cmdChooseFiles, &QPushButton::clicked, this, &PhotoSetWindow::cmdChooseFiles_Click);

    auto* nameRow = new QHBoxLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(MaxSetNameLength);
    auto* labName = new QLabel(tr("Set &name:"), this);
    labName->setBuddy(txtName);
    txtPrefix = new QLineEdit(this);
    txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    txtPrefix->setMaxLength(MaxPrefixLength);
    txtPrefix->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-z][a-z0-9]{0,4}")), txtPrefix));
    txtPrefix->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")));
    auto* labPrefix = new QLabel(tr("Picture &prefix:"), this);
    labPrefix->setBuddy(txtPrefix);
    nameRow->addWidget(labName);
    nameRow->addWidget(txtName, 1);
    nameRow->addSpacing(12);
    nameRow->addWidget(labPrefix);
    nameRow->addWidget(txtPrefix);
    layout->addLayout(nameRow);
    labProblem = makeLabel(this, QStringLiteral("labProblem"));
    QPalette warning = labProblem->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    labProblem->setPalette(warning);
    layout->addWidget(labProblem);
    connect(txtName, &QLineEdit::textEdited, this, &PhotoSetWindow::nameEdited);
    connect(txtPrefix, &QLineEdit::textEdited, this, [this] {
        prefixEdited = !txtPrefix->text().isEmpty();
        updateChecks();
    });

    auto* middle = new QSplitter(Qt::Horizontal, this);
    lstCards = new QListWidget(middle);
    lstCards->setObjectName(QStringLiteral("lstCards"));
    lstCards->setViewMode(QListView::IconMode);
    lstCards->setIconSize(CardSize);
    lstCards->setGridSize(CardSize + QSize(16, 16 + fontMetrics().height()));
    lstCards->setResizeMode(QListView::Adjust);
    lstCards->setMovement(QListView::Static);
    lstCards->setUniformItemSizes(true);
    lstCards->setAccessibleName(tr("Cards"));
    lstCards->setMinimumWidth(3 * (CardSize.width() + 16) + 24);
    auto* cropSide = new QWidget(middle);
    auto* cropLayout = new QVBoxLayout(cropSide);
    cropLayout->setContentsMargins(0, 0, 0, 0);
    picCrop = new CropView(cropSide);
    picCrop->setObjectName(QStringLiteral("picCrop"));
    cropLayout->addWidget(picCrop, 1);
    auto* cropRow = new QHBoxLayout;
    auto* hint = makeLabel(cropSide, QStringLiteral("labCropHint"),
                           tr("Drag the frame or use the arrow keys to move the card's crop; "
                              "the wheel or + and - zoom."));
    cmdResetCrop = makeButton(cropSide, QStringLiteral("cmdResetCrop"), tr("&Automatic Crop"));
    cropRow->addWidget(hint, 1);
    cropRow->addWidget(cmdResetCrop);
    cropLayout->addLayout(cropRow);
    middle->addWidget(lstCards);
    middle->addWidget(cropSide);
    middle->setStretchFactor(0, 1);
    middle->setStretchFactor(1, 1);
    layout->addWidget(middle, 1);
    connect(lstCards, &QListWidget::currentRowChanged, this, &PhotoSetWindow::cardSelected);
    connect(picCrop, &CropView::cropChanged, this, &PhotoSetWindow::cropChanged);
    connect(cmdResetCrop, &QPushButton::clicked, this, [this] {
        if (shownIndex >= 0)
            picCrop->setPhoto(shownPhoto, previews[shownIndex].automatic);
        if (shownIndex >= 0)
            cropChanged(previews[shownIndex].automatic);
    });

    auto* passedLabel = new QLabel(tr("Passed over:"), this);
    lstPassedOver = new QListWidget(this);
    lstPassedOver->setObjectName(QStringLiteral("lstPassedOver"));
    lstPassedOver->setMaximumHeight(5 * fontMetrics().height() + 8);
    lstPassedOver->setAccessibleName(tr("Passed over"));
    passedLabel->setBuddy(lstPassedOver);
    layout->addWidget(passedLabel);
    layout->addWidget(lstPassedOver);

    labCount = makeLabel(this, QStringLiteral("labCount"));
    layout->addWidget(labCount);

    auto* progressRow = new QHBoxLayout;
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    labProgress = makeLabel(this, QStringLiteral("labProgress"));
    labProgress->setWordWrap(false);
    labProgress->setMinimumWidth(260);
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"));
    progressRow->addWidget(barProgress, 1);
    progressRow->addWidget(labProgress, 1);
    progressRow->addWidget(cmdCancel);
    layout->addLayout(progressRow);
    connect(cmdCancel, &QPushButton::clicked, this, &PhotoSetWindow::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    cmdMakeSet = makeButton(this, QStringLiteral("cmdMakeSet"), tr("&Make Card Set"));
    cmdMakeSet->setDefault(true);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), tr("Close"));
    buttons->addStretch(1);
    buttons->addWidget(cmdMakeSet);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdMakeSet, &QPushButton::clicked, this, &PhotoSetWindow::cmdMakeSet_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    setWorking(false, {});
    updateChecks();
    resize(900, 680);
}

PhotoSetWindow::~PhotoSetWindow() {
    cancel = true;
    if (worker.joinable())
        worker.join();
}

void PhotoSetWindow::runInBackground(std::function<void()> work, std::function<void()> finished) {
    if (worker.joinable())
        worker.join();
    cancel = false;
    ++run;
    QPointer<PhotoSetWindow> window(this);
    worker = std::thread([window, work = std::move(work), finished = std::move(finished)] {
        work();
        // The window waits for this thread before it goes, so it is still there.
        QMetaObject::invokeMethod(window.data(), finished, Qt::QueuedConnection);
    });
}

MakeHooks PhotoSetWindow::hooksFor(int thisRun) {
    QPointer<PhotoSetWindow> window(this);
    MakeHooks hooks;
    hooks.cancel = &cancel;
    // Progress comes from the workers' threads and is shown on the window's, for this run only.
    hooks.progress = [window, thisRun](int done, int total, const QString& path) {
        QMetaObject::invokeMethod(
            window.data(),
            [window, thisRun, done, total, path] {
                if (window && window->run == thisRun)
                    window->progressed(done, total, path);
            },
            Qt::QueuedConnection);
    };
    return hooks;
}

void PhotoSetWindow::setWorking(bool working, const QString& what) {
    barProgress->setVisible(working);
    labProgress->setVisible(working);
    cmdCancel->setVisible(working);
    labProgress->setText(what);
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdChooseFolder, cmdChooseFiles, txtName, txtPrefix,
                                         lstCards, picCrop, cmdResetCrop, cmdMakeSet})
        control->setEnabled(!working);
    if (working) {
        barProgress->setRange(0, 0);
        cmdCancel->setFocus();
    } else {
        updateChecks();
    }
}

void PhotoSetWindow::progressed(int done, int total, const QString& path) {
    barProgress->setRange(0, total);
    barProgress->setValue(done);
    labProgress->setText(QFileInfo(path).fileName());
}

void PhotoSetWindow::cmdChooseFolder_Click() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose a Folder of Photos"), QDir::homePath());
    if (folder.isEmpty())
        return;
    labSource->setText(QDir::toNativeSeparators(folder));
    if (txtName->text().isEmpty()) {
        txtName->setText(QDir(folder).dirName());
        nameEdited();
    }
    choosePhotos(photoCandidates(folder));
}

void PhotoSetWindow::cmdChooseFiles_Click() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Choose Photos"), QDir::homePath(),
        tr("Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)"));
    if (files.isEmpty())
        return;
    labSource->setText(tr("Photos chosen: %1").arg(files.size()));
    choosePhotos(files);
}

void PhotoSetWindow::choosePhotos(const QStringList& paths) {
    lstCards->clear();
    lstPassedOver->clear();
    previews.clear();
    cardIndex.clear();
    shownIndex = -1;
    picCrop->setPhoto({}, {});
    setWorking(true, tr("Reading the photos..."));
    const int thisRun = run + 1;
    auto read = std::make_shared<QList<PhotoPreview>>();
    const MakeHooks hooks = hooksFor(thisRun);
    runInBackground([read, paths, hooks] { *read = readPreviews(paths, hooks); },
                    [this, read] { previewsRead(std::move(*read)); });
}

void PhotoSetWindow::previewsRead(QList<PhotoPreview> read) {
    if (worker.joinable())
        worker.join();
    const bool wasCancelled = cancel.load();
    setWorking(false, {});
    if (wasCancelled) {
        labCount->setText(tr("Reading the photos was cancelled."));
        return;
    }
    previews = std::move(read);
    lstCards->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < previews.size(); ++i) {
        const PhotoPreview& preview = previews[i];
        const QString name = QFileInfo(preview.path).fileName();
        if (!preview.problem.isEmpty()) {
            lstPassedOver->addItem(tr("%1 %2").arg(name, preview.problem));
            continue;
        }
        // Listed before its item is made: the list may make its first item current at once.
        cardIndex.append(int(i));
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(cardFace(decodePreview(preview), preview.crop))), name);
        item->setToolTip(name);
        lstCards->addItem(item);
    }
    lstCards->setUpdatesEnabled(true);
    if (lstPassedOver->count() == 0)
        lstPassedOver->addItem(tr("Nothing: every photo makes a card."));
    if (!cardIndex.isEmpty()) {
        lstCards->setCurrentRow(0);
        showCard(0);
    }
    updateChecks();
}

void PhotoSetWindow::cardSelected() {
    showCard(lstCards->currentRow());
}

void PhotoSetWindow::showCard(int row) {
    if (row < 0 || row >= cardIndex.size()) {
        shownIndex = -1;
        picCrop->setPhoto({}, {});
        return;
    }
    shownIndex = cardIndex[row];
    shownPhoto = decodePreview(previews[shownIndex]);
    picCrop->setPhoto(shownPhoto, previews[shownIndex].crop);
}

void PhotoSetWindow::cropChanged(const CardCrop& crop) {
    if (shownIndex < 0)
        return;
    previews[shownIndex].crop = crop;
    if (QListWidgetItem* item = lstCards->item(int(cardIndex.indexOf(shownIndex))))
        item->setIcon(QIcon(QPixmap::fromImage(cardFace(shownPhoto, crop))));
}

void PhotoSetWindow::nameEdited() {
    if (!prefixEdited)
        txtPrefix->setText(suggestPrefix(txtName->text(), inUse));
    updateChecks();
}

void PhotoSetWindow::updateChecks() {
    QString problem = nameProblem(txtName->text());
    if (problem.isEmpty())
        problem = prefixProblem(txtPrefix->text(), inUse);
    const int cards = int(cardIndex.size());
    if (!previews.isEmpty())
        labCount->setText(boardSizesNote(cards));
    else if (labCount->text().isEmpty())
        labCount->setText(tr("No photos chosen yet."));
    labProblem->setText(problem);
    labProblem->setVisible(!problem.isEmpty() && !txtName->text().isEmpty());
    cmdMakeSet->setEnabled(!busy() && problem.isEmpty() && cards >= SmallBoardPairs);
}

void PhotoSetWindow::cmdMakeSet_Click() {
    if (busy() || !cmdMakeSet->isEnabled())
        return;
    auto request = std::make_shared<SetRequest>();
    request->name = txtName->text();
    request->prefix = txtPrefix->text();
    request->gameFolder = gameFolder;
    request->cardSetsFolder = cardSetsFolder;
    for (int index : cardIndex) {
        request->paths.append(previews[index].path);
        // Only a crop the player moved is passed on: the rest is found again the same way.
        if (previews[index].crop == previews[index].automatic)
            request->crops.append(std::nullopt);
        else
            request->crops.append(previews[index].crop);
    }
    setWorking(true, tr("Making the card set..."));
    const int thisRun = run + 1;
    auto result = std::make_shared<MadeSet>();
    const MakeHooks hooks = hooksFor(thisRun);
    runInBackground([request, result, hooks] { *result = makeCardSet(*request, hooks); },
                    [this, result] { setMadeResult(std::move(*result)); });
}

void PhotoSetWindow::setMadeResult(MadeSet result) {
    if (worker.joinable())
        worker.join();
    made = std::move(result);
    setWorking(false, {});
    if (made.cancelled) {
        labCount->setText(tr("Making the card set was cancelled; nothing was made."));
        return;
    }
    if (made.folder.isEmpty()) {
        labProblem->setText(made.problem);
        labProblem->show();
        return;
    }
    // The set's folder is new; another made set would need another name.
    inUse = prefixesInUse(gameFolder, cardSetsFolder);
    emit setMade(made.folder, made.name);
    accept();
}

void PhotoSetWindow::cmdCancel_Click() {
    cancel = true;
    labProgress->setText(tr("Cancelling..."));
}

void PhotoSetWindow::closeEvent(QCloseEvent* event) {
    // The work stops after the photo in hand; the window goes once it has.
    if (busy()) {
        cancel = true;
        worker.join();
    }
    QDialog::closeEvent(event);
}

void PhotoSetWindow::reject() {
    if (busy()) {
        cancel = true;
        worker.join();
    }
    QDialog::reject();
}

} // namespace pairlo
