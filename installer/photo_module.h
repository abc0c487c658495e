// The photo module (pairlo-photos.so): the photo window and the making of card sets from photos,
// loaded when first asked for, since libvips brings over a hundred libraries that the installer's
// start does without.
#pragma once

#include "make_set_command.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

class QWidget;

namespace pairlo {

// Told the new set's folder and name when the photo window has made a set.
using SetMadeHook = std::function<void(const QString& folder, const QString& name)>;

// The module's entry points, by their C names.
using OpenPhotoSetWindow = QWidget* (*)(const QString& gameFolder, const QString& cardSetsFolder,
                                        QWidget* parent, const SetMadeHook& setMade);
using RunMakeSetCommand = int (*)(const MakeSetCommand& command, const QString& gameFolder,
                                  std::FILE* out, std::FILE* err, QString* madeFolder);
inline constexpr char OpenPhotoSetWindowName[] = "pairlo_open_photo_set_window";
inline constexpr char RunMakeSetCommandName[] = "pairlo_run_make_set";

struct PhotoModule {
    OpenPhotoSetWindow openWindow = nullptr;
    RunMakeSetCommand runMakeSet = nullptr;
    QString problem; // why the module is not there, for the player; empty when it was loaded
};

// Where the module is looked for: beside the program, then in the library folder of a
// system-wide install (and, for test and benchmark programs, in the build's game folder).
QStringList photoModuleCandidates();
// Loads the first candidate that exists; it stays loaded for the life of the program.
PhotoModule loadPhotoModule(const QStringList& candidates = photoModuleCandidates());

} // namespace pairlo
