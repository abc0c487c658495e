// Card sets made from the player's photos: the rules for a new set's name and prefix, reading
// the photos for the preview, and making the set folder whole or not at all.
#include "photo_set.h"

#include "abandoned_files.h"
#include "card_set.h"
#include "category_names.h"
#include "folder_search.h"
#include "items.h"
#include "photo_library.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace pairlo {

namespace {

// Makes card sets from the player's photos: checks a new set's name and prefix against the
// prefixes of the game's categories, of existing card sets and of the card covers, suggests a free
// prefix, and reads photos in parallel into previews with duplicates marked. makeCardSet validates
// first, then writes each photo's card GIF into a hidden working folder whose name starts with
// MakingPrefix. It drops failed, duplicate and surplus photos, numbers the kept cards after the
// prefix, adds a sample BMP and a .plc set file, and renames the folder into place without
// replacing anything. A guard removes the working folder on every return that comes before that
// rename succeeds.
const QString MakingPrefix = QStringLiteral(".pairlo-making-");

// A null cancel flag means the work cannot be cancelled.
bool cancelled(const MakeHooks& hooks) {
    return hooks.cancel && hooks.cancel->load();
}

// Runs job(0) .. job(count - 1) on one thread per core; each index once, in rising order of
// start. Stops starting new ones once cancelled or `stop` is set.
void forEachParallel(int count, const MakeHooks& hooks, const std::function<void(int)>& job,
                     const std::atomic<bool>* stop = nullptr) {
    // Each thread takes its index with next++, so every index goes to exactly one thread, and
    // indices start in rising order even though they finish in any order.
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count && !cancelled(hooks) && !(stop && stop->load()); i = next++)
            job(i);
        // libvips keeps per-thread buffers until told the thread is done.
        vips_thread_shutdown();
    };
    // hardware_concurrency may report 0, so the count is clamped to 1..8. The calling thread is
    // one of them: with 12 cores and 3 photos, two helpers start and the caller works too; with no
    // photos no helper starts.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, count); ++t)
        helpers.emplace_back(work);
    // The helpers are joined before returning because `work` captures `next`, `job` and `hooks` by
    // reference.
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

// Letters of the name as plain lower-case ASCII ("Été" gives "ete").
QString asciiLetters(const QString& name) {
    // NFKD splits an accented letter into its base letter and a combining mark, and the ASCII
    // filter drops the mark: "Été" becomes "ete".
    QString letters;
    for (QChar c : name.normalized(QString::NormalizationForm_KD).toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            letters += c;
    // Leading digits are dropped so the result can start a prefix, which must begin with a letter:
    // "2024 Summer" gives "summer".
    while (!letters.isEmpty() && !letters.front().isLetter())
        letters.remove(0, 1);
    return letters;
}

// Four cards of the set side by side, the sample the installer shows.
QImage sampleOf(const QList<QImage>& cards) {
    // A 2 by 2 grid with 4-pixel gaps, 238 by 174 pixels. Cards are scaled down from
    // CardPictureSize to CardSize, and places without a card stay green.
    const int gap = 4;
    QImage sample(2 * CardSize.width() + 3 * gap, 2 * CardSize.height() + 3 * gap,
                  QImage::Format_RGB888);
    sample.fill(QColor(0, 96, 64));
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < std::min<qsizetype>(4, cards.size()); ++i) {
        const QRect place(gap + (i % 2) * (CardSize.width() + gap),
                          gap + (i / 2) * (CardSize.height() + gap), CardSize.width(),
                          CardSize.height());
        painter.drawImage(place, cards[i]);
    }
    return sample;
}

// Writes a new file, unbuffered so that every write's failure is seen with its reason (a full
// disk takes what fits, then refuses).
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    errno = 0;
    // NewOnly makes the open fail when the file already exists, so nothing there is overwritten.
    // Unbuffered means no bytes are held back to fail unseen at close.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
        writeWhole(file, bytes)) {
        file.close();
        // The close's error is checked too, so a failure that only shows when the file is closed
        // is still reported.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    *error = fileError(file);
    return false;
}

QString notWritten(const QString& folder, const QString& reason) {
    return PhotoTexts::tr("The card set could not be written in %1: %2.").arg(folder, reason);
}

// Moves the finished folder into place unless something of that name is already there.
bool renameIntoPlace(const QString& from, const QString& to) {
    // RENAME_NOREPLACE makes the rename itself fail with EEXIST when the target exists. This is a
    // single step, with no gap between a check and the move. Callers pass absolute paths, so
    // AT_FDCWD does not matter.
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

// Takes the values by copy so sorting leaves the caller's list alone. An empty list gives 0, and
// an even count gives the mean of the two middle values: {30, 32, 35, 40} gives 33.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

// Lists the folder without descending into it. QDir::System also lets through special entries;
// readPhoto refuses anything that is not a regular file.
QStringList photoCandidates(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Hidden names are skipped, and so are plain folders.
        if (info.fileName().startsWith(u'.') || (info.isDir() && !info.isSymLink()))
            continue;
        // A link to a folder is a folder.
        if (info.isSymLink() && info.isDir())
            continue;
        names.append(info.fileName());
    }
    // Case-insensitive order, with ties broken by exact comparison so the order is the same every
    // time: "a.jpg", "B.jpg", "b.jpg".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    QStringList paths;
    for (const QString& name : names)
        paths.append(QDir(folder).filePath(name));
    return paths;
}

PrefixesInUse prefixesInUse(const QString& gameFolder, const QString& cardSetsFolder) {
    PrefixesInUse inUse;
    QByteArray bytes;
    // When pairlo.ini cannot be read, its categories simply add nothing.
    if (readFileBytes(QDir(gameFolder).filePath(QStringLiteral("pairlo.ini")), bytes)) {
        for (const QString& item : readItems(decodeText(bytes))) {
            const QString prefix = filePrefix(parseCategoryStatement(item).prefix);
            if (!prefix.isEmpty())
                inUse.prefixes.append(prefix);
        }
    }
    if (!cardSetsFolder.isEmpty())
        for (const CardSet& set : scanCardSets(cardSetsFolder).sets)
            if (const QString prefix = filePrefix(categoryPrefix(set.prefix)); !prefix.isEmpty())
                inUse.prefixes.append(prefix);
    // The covers' pattern up to its first '*', so that no set prefix can overlap the cover
    // pictures' names.
    inUse.prefixes.append(CoverPattern.left(CoverPattern.indexOf(u'*')));
    // The game's own GIF names, for prefixProblem's check against pictures already in the game
    // folder.
    inUse.gamePictures = findNames(gameFolder, QStringLiteral("*.gif"), EntryKinds::FilesOnly);
    return inUse;
}

// Checks the trimmed name and returns the first rule it breaks, or an empty string when the name
// is acceptable. The length is counted in UTF-16 units.
QString nameProblem(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return PhotoTexts::tr("Please give the card set a name.");
    if (trimmed.contains(u'.'))
        return PhotoTexts::tr(
            "A name cannot hold a full stop: the game ends a name at its first one.");
    for (QChar c : trimmed)
        if (c == u'"' || c.category() == QChar::Other_Control)
            return PhotoTexts::tr("A name cannot hold double quotes or line breaks.");
    if (trimmed.size() > MaxSetNameLength)
        return PhotoTexts::tr("A name can have at most %Ln characters.", nullptr, MaxSetNameLength);
    return {};
}

// The prefix is taken as given, neither trimmed nor lower-cased, so "Cat" is refused for its
// capital. An empty result means the prefix is acceptable.
QString prefixProblem(const QString& prefix, const PrefixesInUse& inUse) {
    if (prefix.isEmpty())
        return PhotoTexts::tr("Please give the card set a prefix.");
    if (prefix.size() > MaxPrefixLength)
        return PhotoTexts::tr("A prefix can have at most %Ln characters: the game reads no more.", nullptr,
                              MaxPrefixLength);
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const QChar c = prefix[i];
        const bool letter = c >= u'a' && c <= u'z';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return PhotoTexts::tr(
                "A prefix is made of the small letters a to z and digits, and begins with "
                "a letter.");
    }
    // Overlap in either direction is refused: the prefix "cat" clashes with "cats" in use, and so
    // does "cats" with "cat".
    for (const QString& other : inUse.prefixes) {
        if (other.startsWith(prefix, Qt::CaseInsensitive) ||
            prefix.startsWith(other, Qt::CaseInsensitive)) {
            if (QStringLiteral("blank").startsWith(other, Qt::CaseInsensitive))
                return PhotoTexts::tr("The prefix would take in the card covers (blank*.gif).");
            return PhotoTexts::tr(
                       "The prefix \"%1\" would mix this set's pictures with those of another "
                       "category (prefix \"%2\").")
                .arg(prefix, other);
        }
    }
    // The comparison ignores case, so a game picture "Cat01.gif" blocks the prefix "cat".
    for (const QString& picture : inUse.gamePictures)
        if (picture.startsWith(prefix, Qt::CaseInsensitive))
            return PhotoTexts::tr(
                       "The game folder already has pictures whose names begin with \"%1\".")
                .arg(prefix);
    return {};
}

// Tries candidates in a fixed order and returns the first that prefixProblem accepts, or an empty
// string if none passes. For "Été à Nice" the base is "eteanice": first "ete", "etea" and so on up
// to MaxPrefixLength, then "e" with two later letters ("eta", "ete", ...), then "ete1" to "ete99",
// then "p0001" to "p9999".
QString suggestPrefix(const QString& name, const PrefixesInUse& inUse) {
    QString base = asciiLetters(name);
    if (base.isEmpty())
        base = QStringLiteral("photo");
    QStringList candidates;
    for (int length = 3; length <= MaxPrefixLength; ++length)
        if (base.size() >= length)
            candidates.append(base.left(length));
    // A base of one or two letters gives no three-letter candidate, so it is tried as it stands.
    if (base.size() < 3)
        candidates.append(base);
    // The first letter with two later ones, for a name whose beginning is taken.
    for (qsizetype i = 1; i < base.size(); ++i)
        for (qsizetype j = i + 1; j < base.size(); ++j)
            candidates.append(base.left(1) + base[i] + base[j]);
    const QString stem = base.left(3);
    for (int n = 1; n <= 99; ++n)
        candidates.append((stem + QString::number(n)).left(MaxPrefixLength));
    for (int n = 1; n <= 9999; ++n)
        candidates.append(QStringLiteral("p%1").arg(n, 4, 10, QLatin1Char('0')));
    for (const QString& candidate : candidates)
        if (prefixProblem(candidate, inUse).isEmpty())
            return candidate;
    return {};
}

// Separators and control characters become '-', so the name stays one folder inside the sets
// folder. Leading dots and dashes are stripped, so the folder is not hidden: "../x" becomes "..-x"
// and then "x". A name left empty becomes "photos".
QString setFolderName(const QString& name) {
    QString folder = name.trimmed();
    for (QChar& c : folder)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'-';
    while (folder.startsWith(u'.') || folder.startsWith(u'-'))
        folder.remove(0, 1);
    return folder.isEmpty() ? QStringLiteral("photos") : folder;
}

// Picks the largest board that `pictures` different pictures can fill, and names the counts the
// larger boards need.
QString boardSizesNote(int pictures) {
    if (pictures >= LargestBoard.pairs)
        return PhotoTexts::tr("%Ln pictures: enough for every board size.", nullptr, pictures);
    if (pictures >= BoardSizes[1].pairs)
        return PhotoTexts::tr(
                   "%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the "
                   "large board needs %1.",
                   nullptr, pictures)
            .arg(LargestBoard.pairs);
    if (pictures >= SmallestBoard.pairs)
        return PhotoTexts::tr(
                   "%Ln pictures: enough for the small board (20 cards) only; the medium board "
                   "needs %1 and the large %2.",
                   nullptr, pictures)
            .arg(BoardSizes[1].pairs)
            .arg(LargestBoard.pairs);
    return PhotoTexts::tr(
               "%Ln pictures: too few for any board; the small board needs %1 different pictures.",
               nullptr, pictures)
        .arg(SmallestBoard.pairs);
}

QList<PhotoPreview> readPreviews(const QStringList& paths, const MakeHooks& hooks) {
    // Each job writes only its own slot, so the list needs no lock. Only the counter and the
    // progress call are serialised.
    QList<PhotoPreview> previews(paths.size());
    std::mutex progressMutex;
    int done = 0;
    forEachParallel(int(paths.size()), hooks, [&](int i) {
        ReadOptions options;
        options.wantCard = false;
        options.wantPreview = true;
        const PhotoRead read = readPhoto(paths[i], options);
        PhotoPreview& preview = previews[i];
        preview.path = paths[i];
        preview.problem = read.problem;
        preview.size = read.size;
        // Both start as the crop readPhoto used.
        preview.crop = preview.automatic = read.crop;
        preview.fingerprint = read.fingerprint;
        if (read.problem.isEmpty()) {
            // Kept small: a JPEG of the preview is a tenth of its pixels.
            QBuffer buffer(&preview.picture);
            buffer.open(QIODevice::WriteOnly);
            // Only readable photos get a picture; a photo with a problem keeps an empty one.
            read.preview.save(&buffer, "JPG", 90);
        }
        // Under the lock the progress count rises 1, 2, ... n in order, and the path given is the
        // photo that has just finished.
        std::lock_guard lock(progressMutex);
        ++done;
        if (hooks.progress)
            hooks.progress(done, int(paths.size()), paths[i]);
    });
    // A cancelled read returns nothing rather than a partial list.
    if (cancelled(hooks))
        return {};
    // Each readable photo is compared only with earlier readable ones, so the first of a group of
    // duplicates stays usable and the later ones are marked.
    for (qsizetype i = 0; i < previews.size(); ++i) {
        if (!previews[i].problem.isEmpty())
            continue;
        for (qsizetype j = 0; j < i; ++j) {
            if (previews[j].problem.isEmpty() &&
                samePhoto(previews[i].fingerprint, previews[j].fingerprint)) {
                previews[i].problem = PhotoTexts::tr("is the same photo as %1")
                                          .arg(QFileInfo(previews[j].path).fileName());
                break;
            }
        }
    }
    return previews;
}

// The cheap checks come first (name, sets folder, prefix, free target name, libvips), so no photo
// is read for a set that cannot be made. An empty requested prefix is replaced by a suggestion,
// and the suggestion is checked like any other.
MadeSet makeCardSet(const SetRequest& request, const MakeHooks& hooks) {
    MadeSet made;
    made.name = request.name.trimmed();
    made.problem = nameProblem(made.name);
    if (!made.problem.isEmpty())
        return made;
    const QString setsFolder = QDir::cleanPath(QDir(request.cardSetsFolder).absolutePath());
    if (!QDir().mkpath(setsFolder)) {
        made.problem = PhotoTexts::tr("The card sets folder %1 cannot be made.").arg(setsFolder);
        return made;
    }
    const PrefixesInUse inUse = prefixesInUse(request.gameFolder, setsFolder);
    made.prefix = request.prefix.isEmpty() ? suggestPrefix(made.name, inUse) : request.prefix;
    made.problem = prefixProblem(made.prefix, inUse);
    if (!made.problem.isEmpty())
        return made;
    const QString target = QDir(setsFolder).filePath(setFolderName(made.name));
    // isSymLink catches a dangling link, which exists() reports as absent.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        made.problem =
            PhotoTexts::tr("The card sets folder already holds %1: please choose another name.")
                .arg(QFileInfo(target).fileName());
        return made;
    }
    if (!startPhotoLibrary()) {
        made.problem = PhotoTexts::tr("The picture library (libvips) did not start.");
        return made;
    }

    // Clears work folders left by earlier makings before this one creates its own.
    removeAbandonedWorkFiles(setsFolder, MakingPrefix);
    // Hidden, and named after this process, so that a later making can tell it was abandoned.
    const QString working =
        QDir(setsFolder)
            .filePath(workFilePrefix(MakingPrefix) +
                      QString::number(QRandomGenerator::global()->generate(), 36));
    // mkdir fails if the random name is already taken; the permissions are then narrowed by the
    // umask.
    if (::mkdir(QFile::encodeName(working).constData(), 0777) != 0) {
        made.problem = notWritten(setsFolder, systemError(errno));
        return made;
    }
    // From here on, every return removes the working folder unless `keep` was set.
    struct RemoveUnlessKept {
        QString folder;
        bool keep = false;
        ~RemoveUnlessKept() {
            if (!keep)
                QDir(folder).removeRecursively();
        }
    } cleanUp{working};

    struct Outcome {
        QString problem;
        PhotoFingerprint fingerprint;
        double psnr = 0;
    };
    const int total = int(request.paths.size());
    std::vector<Outcome> outcomes(size_t(std::max(total, 0)));
    std::mutex progressMutex;
    int done = 0;
    // The first write that failed: the disk's fault, not the photo's, so it ends the making.
    std::atomic<bool> writeFailed{false};
    QString writeFailure;
    const auto numbered = [&working](int i) {
        return QDir(working).filePath(QStringLiteral("photo%1.gif").arg(i, 4, 10, QChar(u'0')));
    };
    forEachParallel(
        total, hooks,
        [&](int i) {
            ReadOptions options;
            // An index without an entry gives an empty optional, and the photo then gets the
            // automatic crop. The crop is copied into a local so the pointer stays valid for the
            // call.
            std::optional<CardCrop> crop = request.crops.value(i);
            if (crop)
                options.crop = &*crop;
            const PhotoRead read = readPhoto(request.paths[i], options);
            Outcome& outcome = outcomes[size_t(i)];
            outcome.problem = read.problem;
            outcome.fingerprint = read.fingerprint;
            if (read.problem.isEmpty()) {
                QString reason;
                const QByteArray gif = cardGif(read.card, &reason);
                if (gif.isEmpty()) {
                    outcome.problem =
                        PhotoTexts::tr("could not be made into a GIF picture: %1").arg(reason);
                } else if (!writeBytes(numbered(i), gif, &reason)) {
                    std::lock_guard lock(progressMutex);
                    if (!writeFailed.exchange(true))
                        writeFailure = reason;
                } else {
                    // The PSNR of the card against its own decoded GIF measures how much
                    // quantising lost; a higher value means a closer match.
                    outcome.psnr = psnr(read.card, QImage::fromData(gif, "GIF"));
                }
            }
            std::lock_guard lock(progressMutex);
            ++done;
            if (hooks.progress)
                hooks.progress(done, total, request.paths[i]);
        },
        &writeFailed);
    if (cancelled(hooks)) {
        made.cancelled = true;
        return made;
    }
    if (writeFailed) {
        made.problem = notWritten(setsFolder, writeFailure);
        return made;
    }

    // In the order the photos were given: the first of each group of duplicates is kept.
    QList<int> kept;
    std::vector<double> ratios;
    // A photo's reason is chosen in this order: its read or GIF problem, then being a duplicate of
    // a photo already kept, then being over MaxSetPictures. Duplicates are compared only with kept
    // photos.
    for (int i = 0; i < total; ++i) {
        const Outcome& outcome = outcomes[size_t(i)];
        QString reason = outcome.problem;
        if (reason.isEmpty()) {
            for (int j : kept)
                if (samePhoto(outcome.fingerprint, outcomes[size_t(j)].fingerprint)) {
                    reason = PhotoTexts::tr("is the same photo as %1")
                                 .arg(QFileInfo(request.paths[j]).fileName());
                    break;
                }
        }
        if (reason.isEmpty() && kept.size() >= MaxSetPictures)
            reason =
                PhotoTexts::tr("is one photo more than a card set holds (%1)").arg(MaxSetPictures);
        if (!reason.isEmpty()) {
            made.passedOver.append({request.paths[i], reason});
            // The photo's numbered GIF is removed; a photo that failed before writing has none.
            QFile::remove(numbered(i));
            continue;
        }
        kept.append(i);
        ratios.push_back(outcome.psnr);
    }
    // Too few pictures: the problem is the board note, and the guard removes the working folder.
    if (kept.size() < SmallestBoard.pairs) {
        made.problem = boardSizesNote(int(kept.size()));
        return made;
    }

    // Up to 99 cards take two digits ("cat01.gif"), more take three ("cat001.gif").
    const int digits = kept.size() > 99 ? 3 : 2;
    QList<QImage> firstCards;
    for (int n = 0; n < kept.size(); ++n) {
        const QString name =
            made.prefix + QStringLiteral("%1.gif").arg(n + 1, digits, 10, QChar(u'0'));
        const QString path = QDir(working).filePath(name);
        // Renaming closes the gaps left by passed-over photos: kept indices 0, 2 and 3 become
        // photo0000 to cat01, photo0002 to cat02 and photo0003 to cat03, in the order the photos
        // were given.
        if (::rename(QFile::encodeName(numbered(kept[n])).constData(),
                     QFile::encodeName(path).constData()) != 0) {
            made.problem = notWritten(setsFolder, systemError(errno));
            return made;
        }
        if (n < 4)
            firstCards.append(QImage(path, "GIF"));
    }
    QByteArray sample;
    {
        QBuffer buffer(&sample);
        buffer.open(QIODevice::WriteOnly);
        sampleOf(firstCards).save(&buffer, "BMP");
    }
    const QByteArray setFile = writeItems(
        {QStringLiteral("name: ") + made.name, QStringLiteral("prefix: ") + made.prefix});
    QString reason;
    if (!writeBytes(QDir(working).filePath(made.prefix + QStringLiteral(".bmp")), sample,
                    &reason) ||
        !writeBytes(QDir(working).filePath(made.prefix + QStringLiteral(".plc")), setFile,
                    &reason)) {
        made.problem = notWritten(setsFolder, reason);
        return made;
    }
    // Last chance to cancel: once the rename below succeeds, the set is in place.
    if (cancelled(hooks)) {
        made.cancelled = true;
        return made;
    }
    if (!renameIntoPlace(working, target)) {
        // EEXIST or ENOTEMPTY means a folder of that name appeared after the check before libvips
        // started.
        made.problem = errno == EEXIST || errno == ENOTEMPTY
                           ? PhotoTexts::tr("The card sets folder already holds %1: please choose "
                                            "another name.")
                                 .arg(QFileInfo(target).fileName())
                           : notWritten(setsFolder, systemError(errno));
        return made;
    }
    // Only a successful rename keeps the folder; from here on it is the set itself.
    cleanUp.keep = true;
    made.folder = target;
    made.pictures = int(kept.size());
    made.medianPsnr = median(ratios);
    return made;
}

} // namespace pairlo
