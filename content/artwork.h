// Built-in pictures of the windows: backgrounds, icons, the default sample and the sound face.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "drawing.h"

namespace pairlo::content {

struct Artwork {
    QString fileName;
    QImage image;
};

std::vector<Artwork> artworks();

// Four faces of a card set, as its sample picture in the installer (242 x 178).
QImage cardSetSample(const CardSet& set);

} // namespace pairlo::content
