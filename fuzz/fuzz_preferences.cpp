// Fuzzes the setup window's reading of the preferences file: whatever the file holds, the window
// either refuses it with its message or ends in a state it can save, and what it saves loads again.
#include "game_context.h"
#include "items.h"
#include "setup/intro_form.h"
#include "setup/preferences.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace pairlo;

namespace {

struct Harness {
    QTemporaryDir folder;
    ManualTimerHost timers;
    RecordingSoundDevice sound;
    RecordingMessages messages;
    RecordingLauncher launcher;
    FixedScreenMetrics screen{1280};
    Random random{1};
    Platform platform{folder.path(), timers, sound, messages, launcher, screen, random};

    QString preferencesPath() const { return folder.filePath(QStringLiteral("pairlo.cfg")); }
};

QApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_preferences";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

Harness& harness() {
    static Harness* instance = new Harness;
    return *instance;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// One setup window, reused while it lasts: a refused file ends the program and with it the
// window, which is then made anew.
struct Window {
    explicit Window(Platform& platform) : context{state, platform, windows}, form(context) {}
    GameState state;
    WindowRegistry windows;
    GameContext context;
    IntroForm form;
};

std::unique_ptr<Window> window;

// The window's controls as designed, before a file is applied.
IntroForm& freshForm(Harness& h) {
    if (!window || window->windows.programEnded()) {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = std::make_unique<Window>(h.platform);
        return window->form;
    }
    IntroForm& form = window->form;
    if (form.isTimedStateOn())
        form.cmdTimedGame_Click();
    while (textToInteger(form.labCounter->text()) > 1)
        form.cmdMinus_Click();
    form.labCounter->setText(QStringLiteral("1"));
    form.labTimeGame->setText(QStringLiteral("1:00"));
    form.labAutoShuffle->setText(QStringLiteral("off"));
    for (int row = 1; row <= 4; ++row)
        form.Player[row]->setText(QStringLiteral("Player %1").arg(row));
    form.Choose_Game_Type->setCurrentIndex(0);
    return form;
}

// Applies the file to the setup window; false when the window refused it.
bool load(Harness& h, const QByteArray& bytes, QByteArray* saved) {
    writeFile(h.preferencesPath(), bytes);
    IntroForm& form = freshForm(h);
    const bool loaded = form.LoadPreferences();
    if (loaded) {
        // The controls stay within what the window can show and save.
        if (form.PreferenceLineCount > 30 ||
            form.PreferenceLines.size() != form.PreferenceLineCount)
            __builtin_trap();
        const int players = textToInteger(form.labCounter->text());
        if (players < 1 || players > 4)
            __builtin_trap();
        const int size = form.Choose_Game_Type->currentIndex();
        if (size < 0 || size > 2)
            __builtin_trap();
        if (normaliseGameTime(form.labTimeGame->text()) != form.labTimeGame->text())
            __builtin_trap();
        if (saved) {
            if (!form.SavePreferences())
                std::abort();
            QFile file(h.preferencesPath());
            if (!file.open(QIODevice::ReadOnly))
                std::abort();
            *saved = file.readAll();
        }
    }
    h.messages.entries.clear();
    h.sound.calls.clear();
    return loaded;
}

} // namespace

// fontconfig keeps what it looks up for a new character for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

// Qt and the font libraries make their caches once, on the first window: outside the leak check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    application();
    QByteArray saved;
    load(harness(), QByteArrayLiteral("\"plyrs=2\"\r\n\"timed=on\"\r\n"), &saved);
    load(harness(), QByteArrayLiteral("gsize\r\n"), nullptr);
    load(harness(), saved, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    application();
    Harness& h = harness();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray saved;
    if (!load(h, bytes, &saved))
        return 0;
    // A file the game wrote itself always loads again.
    if (!load(h, saved, nullptr))
        __builtin_trap();
    return 0;
}
