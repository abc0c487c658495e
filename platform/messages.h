// Modal message boxes: error, information and yes/no questions, with a recorder for tests.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

class QWidget;

namespace pairlo {

enum class MessageIcon { None, Error, Information, Question };

class Messages {
public:
    virtual ~Messages() = default;
    // A message with an OK button.
    virtual void show(const QString& text, const QString& title, MessageIcon icon) = 0;
    // A question with Yes and No, No being the default; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title,
                          MessageIcon icon = MessageIcon::None) = 0;
    // A long text to read (the instructions, where no program can open them) in a window of its
    // own: read-only, closed with Close or Escape.
    virtual void showText(const QString& text, const QString& title) = 0;

    void error(const QString& text) { error(text, errorTitle()); }
    void error(const QString& text, const QString& title) { show(text, title, MessageIcon::Error); }
    void information(const QString& text) { information(text, informationTitle()); }
    void information(const QString& text, const QString& title) {
        show(text, title, MessageIcon::Information);
    }

    // True the first time it is asked for a topic: a failure that comes back (a full disk at
    // every save) is told once while the program runs, not at every turn.
    bool firstTimeFor(const QString& topic) {
        if (toldTopics.contains(topic))
            return false;
        toldTopics.insert(topic);
        return true;
    }

    // The game's titles of its error and information boxes, in the player's language.
    static QString errorTitle() {
        return QCoreApplication::translate("pairlo::Messages", "Pairlo Error!");
    }
    static QString informationTitle() {
        return QCoreApplication::translate("pairlo::Messages", "Pairlo Information.");
    }

private:
    QSet<QString> toldTopics;
};

// Qt message boxes, centred on the active window.
class QtMessages : public Messages {
public:
    void show(const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(const QString& text, const QString& title,
                  MessageIcon icon = MessageIcon::None) override;
    void showText(const QString& text, const QString& title) override;
};

// Records every box; questions take their answers from a script and say No when it runs out.
class RecordingMessages : public Messages {
public:
    struct Entry {
        QString text;
        QString title;
        MessageIcon icon;
        bool question;
    };
    void show(const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(const QString& text, const QString& title,
                  MessageIcon icon = MessageIcon::None) override;
    // Recorded through show, without an icon, so that a recorder that lets time pass while a box
    // is open does so here too: the text window is as modal as a box.
    void showText(const QString& text, const QString& title) override;

    void scriptAnswers(QList<bool> answers) { scripted = std::move(answers); }
    QList<Entry> entries;
    QStringList texts() const;

private:
    QList<bool> scripted;
};

} // namespace pairlo
