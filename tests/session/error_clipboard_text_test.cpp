/*
 * Checks the text the error window copies as technical information. It is a heading line, the
 * shown message, a blank line, a second heading and the technical message, each ended by CR LF.
 * The cases cover empty texts, embedded LF, CR LF and lone CR breaks all turned into CR LF, and
 * accented characters, all compared as UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "session/ErrorWindowClipboardText.h"

namespace zentro::session {
namespace {

TEST(ErrorWindowClipboardTextTest, FiveHeadedLinesEachEndedByCrLf) {
    struct Case {
        const char* name;
        QString shown;
        QString technical;
        QByteArray expected;
    };
    const QByteArray shownHeading = "****** Mensagem Exibida ******\r\n";
    // The literal is split after the hex escape because "c" is a hex digit and would otherwise be
    // absorbed into the escape.
    const QByteArray technicalHeading =
        "****** Mensagem T\xC3\xA9"
        "cnica ******\r\n";
    const std::vector<Case> cases{
        {"one line each", QStringLiteral("Escala fechada."),
         QStringLiteral("ORA-20001: Escala fechada."),
         shownHeading + "Escala fechada.\r\n\r\n" + technicalHeading +
             "ORA-20001: Escala fechada.\r\n"},
        {"empty texts", QString(), QString(),
         shownHeading + "\r\n\r\n" + technicalHeading + "\r\n"},
        {"line breaks inside become CR LF", QStringLiteral("Linha 1\nLinha 2"),
         QStringLiteral("ORA-20002: erro\r\nORA-06512: at line 3\rfim"),
         shownHeading + "Linha 1\r\nLinha 2\r\n\r\n" + technicalHeading +
             "ORA-20002: erro\r\nORA-06512: at line 3\r\nfim\r\n"},
        {"accents kept", QStringLiteral("Não há currais."),
         QStringLiteral("ORA-20003: Não há currais."),
         shownHeading + "N\xC3\xA3o h\xC3\xA1 currais.\r\n\r\n" + technicalHeading +
             "ORA-20003: N\xC3\xA3o h\xC3\xA1 currais.\r\n"},
    };
    // SCOPED_TRACE tags each failure with the case name, since every case shares this one test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(technicalInformationText(c.shown, c.technical).toUtf8(), c.expected);
    }
}

}  // namespace
}  // namespace zentro::session
