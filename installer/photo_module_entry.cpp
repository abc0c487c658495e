// The photo module's entry points: the installer loads this module for the photo window and for
// --make-set, so that only they bring libvips in.
#include "photo_module.h"
#include "photo_set_window.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget* pairlo_open_photo_set_window(const QString& gameFolder,
                                                               const QString& cardSetsFolder,
                                                               QWidget* parent,
                                                               const pairlo::SetMadeHook& setMade) {
    auto* window = new pairlo::PhotoSetWindow(gameFolder, cardSetsFolder, parent);
    QObject::connect(window, &pairlo::PhotoSetWindow::setMade, window, setMade);
    return window;
}

extern "C" Q_DECL_EXPORT int pairlo_run_make_set(const pairlo::MakeSetCommand& command,
                                                 const QString& gameFolder, std::FILE* out,
                                                 std::FILE* err, QString* madeFolder) {
    return pairlo::runMakeSet(command, gameFolder, out, err, madeFolder);
}

// The entry points' types are the loader's.
static_assert(std::is_same_v<decltype(&pairlo_open_photo_set_window), pairlo::OpenPhotoSetWindow>);
static_assert(std::is_same_v<decltype(&pairlo_run_make_set), pairlo::RunMakeSetCommand>);
