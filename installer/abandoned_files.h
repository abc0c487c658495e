// Work files named after the process that writes them, so that a later run can tell those left
// by a process that crashed or was killed, and remove them.
#pragma once

#include <QString>

namespace pairlo {

// "<prefix><pid>-": the start of this process's work files.
QString workFilePrefix(const QString& prefix);

// Removes the files and folders of `folder` named "<prefix><pid>-..." whose process is gone.
// Those of a process still running (another installer at work) are left alone.
void removeAbandonedWorkFiles(const QString& folder, const QString& prefix);

} // namespace pairlo
