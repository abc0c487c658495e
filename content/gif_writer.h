// Writes a QImage as a GIF file with a palette of at most 256 colours.
#pragma once

#include <QImage>
#include <QString>

namespace pairlo {

// Images with more than 256 colours are reduced by median cut; the same image always gives
// the same bytes. False when the file cannot be written.
bool writeGif(const QString& path, const QImage& image);

} // namespace pairlo
