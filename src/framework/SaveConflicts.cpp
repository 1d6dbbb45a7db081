/*
 * Turns the failures of a write the user asked for into a message and a silent abort. A row
 * conflict picks the deleted or changed text, a busy database the busy text, and anything else is
 * rethrown. The three text sets share one busy prefix. The overload taking a database watches its
 * commit count, so a busy failure after a commit can pick the partial-commit text.
 */
#include "framework/SaveConflicts.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/RowConflictError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"

namespace zentro::framework {
namespace {

const QString kBusyPrefix =
    QStringLiteral("A escala está sendo alterada em outra estação de trabalho. ");

// Warns and then leaves through the silent abort, so neither catch block carries on after it.
[[noreturn]] void refuse(ui::DialogService& dialogs, const QString& text) {
    dialogs.warning(text);
    ui::silentAbort();
}

}  // namespace

const ConflictTexts& saveConflictTexts() {
    // A function-local static builds each set once, on the first call, and hands out the same
    // reference after that.
    static const ConflictTexts texts{
        kBusyPrefix +
            QStringLiteral("Suas alterações foram mantidas; grave novamente em instantes."),
        QStringLiteral("Este registro foi alterado em outra estação de trabalho depois de aberto "
                       "aqui. Nada foi gravado e seus valores continuam na janela; saia sem "
                       "gravar e abra o registro novamente para ver a versão atual."),
        QStringLiteral("Este registro foi excluído em outra estação de trabalho. Nada foi "
                       "gravado e seus valores continuam na janela.")};
    return texts;
}

const ConflictTexts& deleteConflictTexts() {
    static const ConflictTexts texts{
        kBusyPrefix + QStringLiteral("Nada foi excluído; tente novamente em instantes."),
        QStringLiteral("Este registro foi alterado em outra estação de trabalho depois de lido "
                       "aqui. Nada foi excluído; confira a versão atual antes de excluí-lo."),
        QStringLiteral("Este registro já foi excluído em outra estação de trabalho.")};
    return texts;
}

const ConflictTexts& commandConflictTexts() {
    // Only this set fills busyAfterCommit; with the other sets a busy failure after a commit still
    // gets the plain busy text.
    static const ConflictTexts texts{
        kBusyPrefix + QStringLiteral("Nada foi gravado; tente novamente em instantes."),
        QStringLiteral("Este registro foi alterado em outra estação de trabalho depois de lido "
                       "aqui. Nada foi gravado; confira os dados lidos novamente."),
        QStringLiteral("Este registro foi excluído em outra estação de trabalho. Nada foi "
                       "gravado."),
        kBusyPrefix + QStringLiteral("O que já tinha sido gravado foi mantido; o restante não "
                                     "foi gravado. Confira os dados lidos novamente.")};
    return texts;
}

void withConflictMessages(ui::DialogService& dialogs, const std::function<void()>& write,
                          const ConflictTexts& texts) {
    try {
        write();
    } catch (const db::RowConflictError& conflict) {
        refuse(dialogs, conflict.kind() == db::RowConflictError::Kind::Deleted ? texts.deleted
                                                                               : texts.changed);
    } catch (const std::exception& error) {
        // Whether the database is busy is read from the exception itself; any other error is
        // rethrown unchanged.
        if (!db::isBusy(error)) {
            throw;
        }
        refuse(dialogs, texts.busy);
    }
}

void withConflictMessages(ui::DialogService& dialogs, db::Database& database,
                          const std::function<void()>& write, const ConflictTexts& texts) {
    // The count taken before the write lets the inner handler tell whether anything was committed
    // while it ran.
    const auto committedBefore = database.commitCount();
    withConflictMessages(
        dialogs,
        [&] {
            try {
                write();
            } catch (const std::exception& error) {
                // With no commit since the start, or no partial-commit text, the error is rethrown
                // and the outer overload chooses the message.
                if (db::isBusy(error) && database.commitCount() != committedBefore &&
                    !texts.busyAfterCommit.isEmpty()) {
                    refuse(dialogs, texts.busyAfterCommit);
                }
                throw;
            }
        },
        texts);
}

}  // namespace zentro::framework
