// The photo module (pairlo-photos.so), loaded when the photo window or --make-set asks for it.
#include "photo_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace pairlo {

namespace {

// Used both to build the candidate paths and in the message shown when the module is missing.
const QString ModuleName = QStringLiteral("pairlo-photos.so");

class PhotoModuleTexts {
    Q_DECLARE_TR_FUNCTIONS(pairlo::PhotoModule)
public:
    static QString missing(const QString& detail) {
        return tr("Card sets cannot be made from photos: the photo module %1 is missing or "
                  "cannot be loaded (%2). Installing card sets works as before.")
            .arg(ModuleName, detail);
    }
};

} // namespace

QStringList photoModuleCandidates() {
    QStringList candidates;
    // The program's folder is known only once an application object exists; without one, only the
    // fixed folder (when built in) is a candidate.
    if (QCoreApplication::instance()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        candidates.append(programs.filePath(ModuleName));
        candidates.append(QDir::cleanPath(
            programs.filePath(QStringLiteral(PAIRLO_PHOTO_MODULE_RELATIVE "/") + ModuleName)));
    }
#ifdef PAIRLO_PHOTO_MODULE_DIR
    candidates.append(QDir(QStringLiteral(PAIRLO_PHOTO_MODULE_DIR)).filePath(ModuleName));
#endif
    return candidates;
}

PhotoModule loadPhotoModule(const QStringList& candidates) {
    PhotoModule module;
    QString detail = QStringLiteral("not found");
    // Candidates are tried in order. Ones that do not exist are skipped without changing detail,
    // so "not found" is reported when none exists.
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        // Never unloaded: the windows it opens run its code.
        QLibrary library(candidate);
        module.openWindow =
            reinterpret_cast<OpenPhotoSetWindow>(library.resolve(OpenPhotoSetWindowName));
        module.runMakeSet =
            reinterpret_cast<RunMakeSetCommand>(library.resolve(RunMakeSetCommandName));
        // Both entry points must resolve; a library with only one is passed over, and its error
        // text becomes the detail.
        if (module.openWindow && module.runMakeSet)
            return module;
        // Cleared so that a half-resolved pointer from a rejected library is never returned.
        module = {};
        detail = library.errorString();
    }
    // problem is set only here, and both pointers are then null.
    module.problem = PhotoModuleTexts::missing(detail);
    return module;
}

} // namespace pairlo
