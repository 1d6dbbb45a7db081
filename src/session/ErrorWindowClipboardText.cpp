/*
 * Builds the error window's clipboard text by normalising each message's line breaks and joining
 * five lines, each ended by CR LF.
 */
#include "session/ErrorWindowClipboardText.h"

#include <QStringList>

namespace zentro::session {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString withCrLf(QString text) {
    // The order matters: CR LF pairs collapse to LF, then lone CR become LF, so the last step
    // turns each break into exactly one CR LF. For example, "a\r\nb\rc" becomes "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kLineEnd);
    return text;
}

}  // namespace

QString technicalInformationText(const QString& shownMessage, const QString& technicalMessage) {
    const QStringList lines{
        QStringLiteral("****** Mensagem Exibida ******"), withCrLf(shownMessage),     QString(),
        QStringLiteral("****** Mensagem Técnica ******"), withCrLf(technicalMessage),
    };
    QString text;
    for (const QString& line : lines) {
        text += line + kLineEnd;
    }
    return text;
}

}  // namespace zentro::session
