// Pictures whose format is known from their names, read without asking every image plug-in.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace pairlo {

// The image format Qt knows the file by, from its suffix ("png", "jpeg", "gif", "bmp"); empty
// for a suffix that does not name one.
QByteArray pictureFormat(const QString& path);

// True for a regular file or a link to one: a picture is opened only then, since opening a pipe
// named like a picture would wait for a writer for ever.
bool isPictureFile(const QString& path);

// Reads the picture in the format its suffix names; a null image when that fails or when the
// path is no regular file. A suffix that names no format falls back to detecting the format from
// the content.
QImage readImage(const QString& path);
QPixmap readPixmap(const QString& path);

// A window icon made from one picture, so that no icon engine is searched for.
QIcon readIcon(const QString& path);

} // namespace pairlo
