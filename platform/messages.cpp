// Modal message boxes: error, information and yes/no questions, with a recorder for tests.
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace pairlo {

namespace {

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

void RecordingMessages::show(const QString& text, const QString& title, MessageIcon icon) {
    entries.append({text, title, icon, false});
}

bool RecordingMessages::askYesNo(const QString& text, const QString& title, MessageIcon icon) {
    entries.append({text, title, icon, true});
    return scripted.isEmpty() ? false : scripted.takeFirst();
}

QStringList RecordingMessages::texts() const {
    QStringList all;
    for (const Entry& entry : entries)
        all.append(entry.text);
    return all;
}

} // namespace pairlo
