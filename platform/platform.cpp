// The services a window is given instead of reaching for the operating system itself.
#include "platform.h"

#include "folder_search.h"

namespace pairlo {

QString Platform::path(const QString& name) const {
    return gamePath(gameFolder, name);
}

QString Platform::programPath(const QString& name) const {
    return gamePath(programFolder.isEmpty() ? gameFolder : programFolder, name);
}

} // namespace pairlo
