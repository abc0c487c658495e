// Modal message boxes: error, information and yes/no questions, with a recorder for tests.
#include "messages.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

namespace pairlo {

namespace {

// The texts of the standard buttons as Qt names them. They are translated with the programs' own
// messages, so that every shipped language has them even where the system lacks Qt's own
// translation of that language.
[[maybe_unused]] const char* const QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessages::show(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessages::askYesNo(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtMessages::showText(const QString& text, const QString& title) {
    QDialog window(QApplication::activeWindow());
    window.setObjectName(QStringLiteral("TextWindow"));
    window.setWindowTitle(title);
    auto* page = new QPlainTextEdit(&window);
    page->setObjectName(QStringLiteral("textPage"));
    page->setReadOnly(true);
    // The instructions line their columns up with blanks, as a text editor shows them.
    page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    page->setPlainText(text);
    page->setAccessibleName(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // About 80 characters by 30 lines, as an editor would show the file, within the screen.
    const QFontMetrics metrics(page->font());
    QSize size(metrics.horizontalAdvance(QLatin1Char('n')) * 80 + 60,
               metrics.lineSpacing() * 30 + 80);
    if (const QScreen* screen = window.screen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    window.resize(size);
    // The page takes the keys for scrolling; Escape still closes the window.
    page->setFocus();
    window.exec();
}

void RecordingMessages::show(const QString& text, const QString& title, MessageIcon icon) {
    entries.append({text, title, icon, false});
}

bool RecordingMessages::askYesNo(const QString& text, const QString& title, MessageIcon icon) {
    entries.append({text, title, icon, true});
    return scripted.isEmpty() ? false : scripted.takeFirst();
}

void RecordingMessages::showText(const QString& text, const QString& title) {
    show(text, title, MessageIcon::None);
}

QStringList RecordingMessages::texts() const {
    QStringList all;
    for (const Entry& entry : entries)
        all.append(entry.text);
    return all;
}

} // namespace pairlo
