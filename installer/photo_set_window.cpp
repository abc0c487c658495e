// The window that makes a card set from the player's photos: choose them, name the set, see and
// adjust every card, make it. The reading and making run on a thread of their own.
#include "photo_set_window.h"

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

// Auto-default is turned off so that a focused button does not take the Enter key; Enter stays
// with the one default button, Make Card Set.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Word wrap is on by default here; the progress line turns it back off so that long file names do
// not make the row grow.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The preview holds its photo as JPEG bytes; this decodes them afresh each time a card face or the
// crop view needs the image.
QImage decodePreview(const PhotoPreview& preview) {
    return QImage::fromData(preview.picture, "JPG").convertToFormat(QImage::Format_RGB888);
}

} // namespace

// The prefixes in use are read once, when the window opens, and every later prefix check and
// suggestion goes against that list until a set is made.
PhotoSetWindow::PhotoSetWindow(const QString& gameFolder, const QString& cardSetsFolder,
                               QWidget* parent)
    : QDialog(parent), gameFolder(gameFolder), cardSetsFolder(cardSetsFolder),
      inUse(prefixesInUse(gameFolder, cardSetsFolder)) {
    setObjectName(QStringLiteral("PhotoSetWindow"));
    setWindowTitle(tr("Make a Card Set from Photos"));

    auto* layout = new QVBoxLayout(this);

    auto* sourceRow = new QHBoxLayout;
    chooseFolderButton =
        makeButton(this, QStringLiteral("chooseFolderButton"), tr("Choose &Folder..."));
    choosePhotosButton =
        makeButton(this, QStringLiteral("choosePhotosButton"), tr("Choose P&hotos..."));
    sourceLine = makeLabel(this, QStringLiteral("sourceLine"),
                           tr("Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, "
                              "GIF or HEIC."));
    sourceRow->addWidget(chooseFolderButton);
    sourceRow->addWidget(choosePhotosButton);
    sourceRow->addWidget(sourceLine, 1);
    layout->addLayout(sourceRow);
    connect(chooseFolderButton, &QPushButton::clicked, this, &PhotoSetWindow::chooseFolder);
    connect(choosePhotosButton, &QPushButton::clicked, this, &PhotoSetWindow::chooseFiles);

    auto* nameRow = new QHBoxLayout;
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("nameBox"));
    nameBox->setMaxLength(MaxSetNameLength);
    auto* nameLabel = new QLabel(tr("Set &name:"), this);
    nameLabel->setBuddy(nameBox);
    prefixBox = new QLineEdit(this);
    prefixBox->setObjectName(QStringLiteral("prefixBox"));
    prefixBox->setMaxLength(MaxPrefixLength);
    // One lower-case letter, then up to four letters or digits, so five characters at most,
    // matching MaxPrefixLength: "ab12" is accepted, "1ab" and "Ab" are not.
    prefixBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-z][a-z0-9]{0,4}")), prefixBox));
    prefixBox->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")));
    auto* prefixLabel = new QLabel(tr("Picture &prefix:"), this);
    prefixLabel->setBuddy(prefixBox);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameBox, 1);
    nameRow->addSpacing(12);
    nameRow->addWidget(prefixLabel);
    nameRow->addWidget(prefixBox);
    layout->addLayout(nameRow);
    problemLine = makeLabel(this, QStringLiteral("problemLine"));
    QPalette warning = problemLine->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    problemLine->setPalette(warning);
    layout->addWidget(problemLine);
    connect(nameBox, &QLineEdit::textEdited, this, &PhotoSetWindow::nameEdited);
    // textEdited fires only for the player's own typing, not for setText, so a suggested prefix
    // never sets prefixEdited. Emptying the box hands the prefix back to the suggestion from the
    // name.
    connect(prefixBox, &QLineEdit::textEdited, this, [this] {
        prefixEdited = !prefixBox->text().isEmpty();
        updateChecks();
    });

    auto* middle = new QSplitter(Qt::Horizontal, this);
    cardList = new QListWidget(middle);
    cardList->setObjectName(QStringLiteral("cardList"));
    cardList->setViewMode(QListView::IconMode);
    cardList->setIconSize(CardSize);
    // Each grid cell is the card plus 16 pixels each way, and one text line for the file name
    // under the icon.
    cardList->setGridSize(CardSize + QSize(16, 16 + fontMetrics().height()));
    cardList->setResizeMode(QListView::Adjust);
    cardList->setMovement(QListView::Static);
    cardList->setUniformItemSizes(true);
    cardList->setAccessibleName(tr("Cards"));
    // Wide enough for three columns of cards, each with its 16-pixel margin, plus 24 pixels.
    cardList->setMinimumWidth(3 * (CardSize.width() + 16) + 24);
    auto* cropSide = new QWidget(middle);
    auto* cropLayout = new QVBoxLayout(cropSide);
    cropLayout->setContentsMargins(0, 0, 0, 0);
    cropView = new CropView(cropSide);
    cropView->setObjectName(QStringLiteral("cropView"));
    cropLayout->addWidget(cropView, 1);
    auto* cropRow = new QHBoxLayout;
    auto* hint = makeLabel(cropSide, QStringLiteral("cropHint"),
                           tr("Drag the frame or use the arrow keys to move the card's crop; "
                              "the wheel or + and - zoom."));
    automaticCropButton =
        makeButton(cropSide, QStringLiteral("automaticCropButton"), tr("&Automatic Crop"));
    cropRow->addWidget(hint, 1);
    cropRow->addWidget(automaticCropButton);
    cropLayout->addLayout(cropRow);
    middle->addWidget(cardList);
    middle->addWidget(cropSide);
    middle->setStretchFactor(0, 1);
    middle->setStretchFactor(1, 1);
    layout->addWidget(middle, 1);
    connect(cardList, &QListWidget::currentRowChanged, this, &PhotoSetWindow::cardSelected);
    connect(cropView, &CropView::cropChanged, this, &PhotoSetWindow::cropChanged);
    // cropChanged is called as well as setPhoto, so that the automatic crop is also stored in the
    // preview and drawn on the card's icon.
    connect(automaticCropButton, &QPushButton::clicked, this, [this] {
        if (shownIndex >= 0)
            cropView->setPhoto(shownPhoto, previews[shownIndex].automatic);
        if (shownIndex >= 0)
            cropChanged(previews[shownIndex].automatic);
    });

    auto* passedLabel = new QLabel(tr("Passed over:"), this);
    passedOverList = new QListWidget(this);
    passedOverList->setObjectName(QStringLiteral("passedOverList"));
    // Five text lines tall, plus 8 pixels.
    passedOverList->setMaximumHeight(5 * fontMetrics().height() + 8);
    passedOverList->setAccessibleName(tr("Passed over"));
    passedLabel->setBuddy(passedOverList);
    layout->addWidget(passedLabel);
    layout->addWidget(passedOverList);

    countLine = makeLabel(this, QStringLiteral("countLine"));
    layout->addWidget(countLine);

    auto* progressRow = new QHBoxLayout;
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressLine = makeLabel(this, QStringLiteral("progressLine"));
    progressLine->setWordWrap(false);
    progressLine->setMinimumWidth(260);
    cancelButton = makeButton(this, QStringLiteral("cancelButton"), tr("&Cancel"));
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(progressLine, 1);
    progressRow->addWidget(cancelButton);
    layout->addLayout(progressRow);
    connect(cancelButton, &QPushButton::clicked, this, &PhotoSetWindow::cancelWork);

    auto* buttons = new QHBoxLayout;
    makeSetButton = makeButton(this, QStringLiteral("makeSetButton"), tr("&Make Card Set"));
    makeSetButton->setDefault(true);
    closeButton = makeButton(this, QStringLiteral("closeButton"), tr("Close"));
    buttons->addStretch(1);
    buttons->addWidget(makeSetButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(makeSetButton, &QPushButton::clicked, this, &PhotoSetWindow::makeSet);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    setWorking(false, {});
    updateChecks();
    resize(900, 680);
}

// The worker reads the cancel flag through a pointer into this window, so the thread must be
// stopped and joined before the window's members go.
PhotoSetWindow::~PhotoSetWindow() {
    cancel = true;
    if (worker.joinable())
        worker.join();
}

// A joinable std::thread must not be assigned over, so any earlier worker is joined first. The run
// count goes up by one here, which is why callers build their hooks for run + 1 before calling
// this.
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

// A progress message from an older run can arrive after a new run has begun; the run number check
// drops it. The path is copied into the queued call, as the worker's string may not outlive it.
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

// The Close button is left out of the list, so the player can still leave while work runs; reject
// and closeEvent then cancel and wait.
void PhotoSetWindow::setWorking(bool working, const QString& what) {
    progressBar->setVisible(working);
    progressLine->setVisible(working);
    cancelButton->setVisible(working);
    progressLine->setText(what);
    for (QWidget* control :
         std::initializer_list<QWidget*>{chooseFolderButton, choosePhotosButton, nameBox, prefixBox,
                                         cardList, cropView, automaticCropButton, makeSetButton})
        control->setEnabled(!working);
    if (working) {
        // A range of 0 to 0 shows a busy bar until the first progress message gives the real
        // total.
        progressBar->setRange(0, 0);
        cancelButton->setFocus();
    } else {
        updateChecks();
    }
}

void PhotoSetWindow::progressed(int done, int total, const QString& path) {
    progressBar->setRange(0, total);
    progressBar->setValue(done);
    progressLine->setText(QFileInfo(path).fileName());
}

void PhotoSetWindow::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose a Folder of Photos"), QDir::homePath());
    if (folder.isEmpty())
        return;
    sourceLine->setText(QDir::toNativeSeparators(folder));
    // A name taken from the folder comes through setText, which does not fire textEdited, so
    // nameEdited is called to suggest a prefix from it.
    if (nameBox->text().isEmpty()) {
        nameBox->setText(QDir(folder).dirName());
        nameEdited();
    }
    // Entries that are not photos are passed on too, so that readPreviews lists them as passed
    // over.
    choosePhotos(photoCandidates(folder));
}

void PhotoSetWindow::chooseFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Choose Photos"), QDir::homePath(),
        tr("Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)"));
    if (files.isEmpty())
        return;
    sourceLine->setText(tr("Photos chosen: %1").arg(files.size()));
    choosePhotos(files);
}

// All earlier state is cleared before reading, so that no card index or shown index points into a
// list of photos that has gone.
void PhotoSetWindow::choosePhotos(const QStringList& paths) {
    cardList->clear();
    passedOverList->clear();
    previews.clear();
    cardIndex.clear();
    shownIndex = -1;
    cropView->setPhoto({}, {});
    setWorking(true, tr("Reading the photos..."));
    const int thisRun = run + 1;
    // The shared list is filled on the worker's thread and read on the window's only after the
    // worker has finished and posted the callback.
    auto read = std::make_shared<QList<PhotoPreview>>();
    const MakeHooks hooks = hooksFor(thisRun);
    runInBackground([read, paths, hooks] { *read = readPreviews(paths, hooks); },
                    [this, read] { previewsRead(std::move(*read)); });
}

// The callback is posted once the work is done, so this join does not wait long; it frees the
// thread object for the next run.
void PhotoSetWindow::previewsRead(QList<PhotoPreview> read) {
    if (worker.joinable())
        worker.join();
    // The flag is read before setWorking, whose updateChecks would otherwise leave the count line
    // showing a note for an empty list.
    const bool wasCancelled = cancel.load();
    setWorking(false, {});
    if (wasCancelled) {
        countLine->setText(tr("Reading the photos was cancelled."));
        return;
    }
    previews = std::move(read);
    cardList->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < previews.size(); ++i) {
        const PhotoPreview& preview = previews[i];
        const QString name = QFileInfo(preview.path).fileName();
        // Photos with a problem get no card and no entry in cardIndex, so list rows and preview
        // indexes differ: with previews [good, duplicate, good], cardIndex is [0, 2], and row 1
        // shows previews[2].
        if (!preview.problem.isEmpty()) {
            passedOverList->addItem(tr("%1 %2").arg(name, preview.problem));
            continue;
        }
        // Listed before its item is made: the list may make its first item current at once.
        cardIndex.append(int(i));
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(cardFace(decodePreview(preview), preview.crop))), name);
        item->setToolTip(name);
        cardList->addItem(item);
    }
    cardList->setUpdatesEnabled(true);
    if (passedOverList->count() == 0)
        passedOverList->addItem(tr("Nothing: every photo makes a card."));
    if (!cardIndex.isEmpty()) {
        // If row 0 was already current, currentRowChanged does not fire, so showCard is also
        // called directly.
        cardList->setCurrentRow(0);
        showCard(0);
    }
    updateChecks();
}

void PhotoSetWindow::cardSelected() {
    showCard(cardList->currentRow());
}

void PhotoSetWindow::showCard(int row) {
    // Row -1 comes when the list is cleared or has no current item; the crop view is emptied so it
    // shows no stale photo.
    if (row < 0 || row >= cardIndex.size()) {
        shownIndex = -1;
        cropView->setPhoto({}, {});
        return;
    }
    shownIndex = cardIndex[row];
    // The decoded photo is kept so that each crop change can redraw the card's icon without
    // decoding the JPEG again.
    shownPhoto = decodePreview(previews[shownIndex]);
    cropView->setPhoto(shownPhoto, previews[shownIndex].crop);
}

void PhotoSetWindow::cropChanged(const CardCrop& crop) {
    if (shownIndex < 0)
        return;
    previews[shownIndex].crop = crop;
    // indexOf turns the preview index back into a list row; item returns null for -1, and then no
    // icon is redrawn.
    if (QListWidgetItem* item = cardList->item(int(cardIndex.indexOf(shownIndex))))
        item->setIcon(QIcon(QPixmap::fromImage(cardFace(shownPhoto, crop))));
}

void PhotoSetWindow::nameEdited() {
    if (!prefixEdited)
        prefixBox->setText(suggestPrefix(nameBox->text(), inUse));
    updateChecks();
}

// The name is checked first, and the prefix only when the name passes, so at most one problem is
// shown. The problem line stays hidden while the name is empty, so a new window does not open with
// a warning, though Make stays disabled.
void PhotoSetWindow::updateChecks() {
    QString problem = nameProblem(nameBox->text());
    if (problem.isEmpty())
        problem = prefixProblem(prefixBox->text(), inUse);
    const int cards = int(cardIndex.size());
    if (!previews.isEmpty())
        countLine->setText(boardSizesNote(cards));
    else if (countLine->text().isEmpty())
        countLine->setText(tr("No photos chosen yet."));
    problemLine->setText(problem);
    problemLine->setVisible(!problem.isEmpty() && !nameBox->text().isEmpty());
    // Making needs at least as many cards as the smallest board has pairs.
    makeSetButton->setEnabled(!busy() && problem.isEmpty() && cards >= SmallestBoard.pairs);
}

void PhotoSetWindow::makeSet() {
    if (busy() || !makeSetButton->isEnabled())
        return;
    // The request is copied out of the widgets here, so the worker never touches them. Paths and
    // crops are appended in the same loop, so crops[i] belongs to paths[i], and passed-over photos
    // are left out of both.
    auto request = std::make_shared<SetRequest>();
    request->name = nameBox->text();
    request->prefix = prefixBox->text();
    request->gameFolder = gameFolder;
    request->cardSetsFolder = cardSetsFolder;
    for (int index : cardIndex) {
        request->paths.append(previews[index].path);
        // Every crop is passed on, moved or not: the card is cut from the box the window shows.
        request->crops.append(previews[index].crop);
    }
    setWorking(true, tr("Making the card set..."));
    const int thisRun = run + 1;
    auto result = std::make_shared<MadeSet>();
    const MakeHooks hooks = hooksFor(thisRun);
    runInBackground([request, result, hooks] { *result = makeCardSet(*request, hooks); },
                    [this, result] { setMadeResult(std::move(*result)); });
}

// A failure leaves the window open with the problem shown, so the player can change the name or
// prefix and try again.
void PhotoSetWindow::setMadeResult(MadeSet result) {
    if (worker.joinable())
        worker.join();
    made = std::move(result);
    setWorking(false, {});
    if (made.cancelled) {
        countLine->setText(tr("Making the card set was cancelled; nothing was made."));
        return;
    }
    if (made.folder.isEmpty()) {
        problemLine->setText(made.problem);
        problemLine->show();
        return;
    }
    // The set's folder is new; another made set would need another name.
    inUse = prefixesInUse(gameFolder, cardSetsFolder);
    emit setMade(made.folder, made.name);
    accept();
}

// Only the flag is set; the worker sees it through the hooks, and the window becomes usable again
// when the posted callback comes.
void PhotoSetWindow::cancelWork() {
    cancel = true;
    progressLine->setText(tr("Cancelling..."));
}

void PhotoSetWindow::closeEvent(QCloseEvent* event) {
    // The work stops after the photo in hand; the window goes once it has.
    if (busy()) {
        cancel = true;
        worker.join();
    }
    QDialog::closeEvent(event);
}

// Escape and the Close button both come here, so this is also where running work is stopped before
// the dialog goes.
void PhotoSetWindow::reject() {
    if (busy()) {
        cancel = true;
        worker.join();
    }
    QDialog::reject();
}

} // namespace pairlo
