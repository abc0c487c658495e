// Card sets made from the player's photos: the rules for a new set's name and prefix, reading
// the photos for the preview, and making the set folder whole or not at all.
#pragma once

#include "board_sizes.h"
#include "card_set.h"
#include "photo_reader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace pairlo {

// The game reads at most this many characters of a prefix.
inline constexpr int MaxPrefixLength = 5;
inline constexpr int MaxSetNameLength = 40;
// A set's pictures are numbered with two or three digits, and the game lists at most 1000.
inline constexpr int MaxSetPictures = 500;

// Every entry of the folder offered as a photo, sorted by name without regard to case: all but
// folders and hidden names. Pipes, devices and dangling links are included, so that they are
// listed as passed over.
QStringList photoCandidates(const QString& folder);

// What a new prefix must not clash with: the file prefixes of the game's categories and of the
// card sets in the card sets folder, and the pictures already in the game folder.
struct PrefixesInUse {
    QStringList prefixes;
    QStringList gamePictures;
};
PrefixesInUse prefixesInUse(const QString& gameFolder, const QString& cardSetsFolder);

// Why the name or prefix cannot be used; empty when it can.
QString nameProblem(const QString& name);
QString prefixProblem(const QString& prefix, const PrefixesInUse& inUse);
// A free prefix made from the name's letters.
QString suggestPrefix(const QString& name, const PrefixesInUse& inUse);
// The set's folder name inside the card sets folder.
QString setFolderName(const QString& name);

// What the number of pictures means for the boards, said plainly.
QString boardSizesNote(int pictures);

struct PassedOver {
    QString path;
    QString reason;
};

// Steering from outside: progress after each photo (from any thread), and cancelling.
struct MakeHooks {
    std::function<void(int done, int total, const QString& path)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

// One photo as the preview shows it.
struct PhotoPreview {
    QString path;
    QString problem; // passed over when not empty
    QSize size;
    CardCrop crop;      // the crop the card uses (automatic until the player moves it)
    CardCrop automatic; // the automatic crop
    QByteArray picture; // the upright photo within PreviewLongSide, as JPEG
    PhotoFingerprint fingerprint;
};

// Reads the photos for the preview, spread over the cores. Duplicates (the same photo resized
// or re-saved) get their reason; the first of them in order is kept. Empty after a cancel.
QList<PhotoPreview> readPreviews(const QStringList& paths, const MakeHooks& hooks);

struct SetRequest {
    QString name;
    QString prefix; // empty: suggested from the name
    QString gameFolder;
    QString cardSetsFolder;
    QStringList paths;
    // Crops chosen in the preview, by path's index; the automatic crop where none is given.
    QList<std::optional<CardCrop>> crops;
};

struct MadeSet {
    QString folder; // the new set's folder; empty when no set was made
    QString problem;
    bool cancelled = false;
    QString name;
    QString prefix;
    int pictures = 0;
    QList<PassedOver> passedOver;
    double medianPsnr = 0; // of the GIF pictures against the scaled photos, in dB
};

// Makes the set: the pictures quantised to GIF, a card set file, a sample. Everything is made
// in a hidden folder beside the target and renamed into place at the end, so that a cancel or
// a crash leaves no part of a set. A write that fails (a full disk) ends the making at once, told
// once with its reason as the problem: it is no fault of any photo.
MadeSet makeCardSet(const SetRequest& request, const MakeHooks& hooks);

} // namespace pairlo
