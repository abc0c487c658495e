// Reads a translation source (.ts) file: its language and its messages.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace pairlo::testing {

struct TsMessage {
    QString context;
    QString source;
    QString comment; // tells two messages of the same source apart
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty for a finished translation
    bool numerus = false;
    QStringList forms; // a message with a count: its translation in each plural form
};

struct TsFile {
    QString language;
    QList<TsMessage> messages;
    QString error;
};

inline TsFile readTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, {}, {}, false, {}};
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Each plural form in an element of its own; the translation is the last form.
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
                message.translation = message.forms.value(message.forms.size() - 1);
            } else {
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            ts.messages.append(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

} // namespace pairlo::testing
