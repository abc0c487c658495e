// The faked platform with the game's shared state and window registry on it.
#pragma once

#include "fake_platform.h"
#include "game_context.h"

#include <QCoreApplication>

namespace pairlo::testing {

struct FakeGame : FakePlatform {
    explicit FakeGame(quint64 seed = 7) : FakePlatform(seed) {}
    // Windows still open go without their close handlers, as at the end of a program.
    ~FakeGame() {
        for (const QString& name : windows.openNames())
            delete windows.find(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};

    template <typename W> W* window(const char* name) const {
        return qobject_cast<W*>(windows.find(QString::fromLatin1(name)));
    }
};

} // namespace pairlo::testing
