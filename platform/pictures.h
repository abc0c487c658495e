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

// A window's background picture as far as it shows: only the top left `shown` pixels of it (all of
// it when `shown` is not valid), in the screen's own pixel format, so that drawing it is a plain
// copy. Backgrounds that are no JPEG are kept this way (JPEGs are decoded as they are drawn).
QImage readBackground(const QString& path, const QSize& shown);

// A window's icon from the built-in pictures ":/pairlo/NAME_SIZE.png" at the sizes a window
// manager draws (16 to 64 pixels), made from the pictures themselves so that no icon engine is
// searched for. Every size is handed to the window system as the window is made: small ones cost
// a fraction of one large picture. Menus and launchers take the large icons of the installed
// theme instead.
QIcon readWindowIcon(const QString& name);

} // namespace pairlo
