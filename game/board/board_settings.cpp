// How the player last left the board of each size: its size and whether it filled the screen.
#include "board_settings.h"

#include "board_sizes.h"
#include "items.h"

#include <QSettings>

namespace pairlo {

namespace {

QString pathIn(const QString& gameFolder) {
    return gameFolder + u'/' + QLatin1String(BoardSettingsFile);
}

QString showName(BoardShow show) {
    switch (show) {
    case BoardShow::Maximised:
        return QStringLiteral("maximised");
    case BoardShow::FullScreen:
        return QStringLiteral("fullscreen");
    case BoardShow::Normal:
        break;
    }
    return QStringLiteral("normal");
}

} // namespace

BoardWindowSettings readBoardSettings(const QString& gameFolder, int cardCount) {
    BoardWindowSettings settings;
    QSettings file(pathIn(gameFolder), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("cards%1").arg(cardCount));
    const int width = file.value(QStringLiteral("width")).toInt();
    const int height = file.value(QStringLiteral("height")).toInt();
    // Sizes no screen has are an edited or damaged file: the board opens as on a first start.
    if (width > 0 && height > 0 && width <= 100000 && height <= 100000)
        settings.size = QSize(width, height);
    const QString show = file.value(QStringLiteral("show")).toString();
    if (show == showName(BoardShow::Maximised))
        settings.show = BoardShow::Maximised;
    else if (show == showName(BoardShow::FullScreen))
        settings.show = BoardShow::FullScreen;
    return settings;
}

namespace {

const QString AnimationsKey = QStringLiteral("board/animations");

// Written whole from what is kept for every size, so the file never holds half an entry.
bool writeWhole(const QString& gameFolder, int cardCount, const BoardWindowSettings& settings,
                bool animationsOn) {
    QByteArray text;
    if (!animationsOn)
        text += "[board]\nanimations=false\n\n";
    for (const BoardSize& board : BoardSizes) {
        const int size = board.cards();
        const BoardWindowSettings kept =
            size == cardCount ? settings : readBoardSettings(gameFolder, size);
        if (kept.size.isEmpty() && kept.show == BoardShow::Normal)
            continue;
        text += QStringLiteral("[cards%1]\n").arg(size).toUtf8();
        if (!kept.size.isEmpty())
            text += QStringLiteral("width=%1\nheight=%2\n")
                        .arg(kept.size.width())
                        .arg(kept.size.height())
                        .toUtf8();
        text += ("show=" + showName(kept.show) + "\n\n").toUtf8();
    }
    return replaceFile(pathIn(gameFolder), text);
}

} // namespace

bool writeBoardSettings(const QString& gameFolder, int cardCount,
                        const BoardWindowSettings& settings) {
    return writeWhole(gameFolder, cardCount, settings, readAnimationsOn(gameFolder));
}

bool readAnimationsOn(const QString& gameFolder) {
    QSettings file(pathIn(gameFolder), QSettings::IniFormat);
    return file.value(AnimationsKey, true).toBool();
}

bool writeAnimationsOn(const QString& gameFolder, bool on) {
    // No board size is being changed: each keeps what it has.
    return writeWhole(gameFolder, 0, {}, on);
}

} // namespace pairlo
