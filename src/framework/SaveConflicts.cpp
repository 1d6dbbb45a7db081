#include "framework/SaveConflicts.h"

#include <QString>

#include "platform/db/DatabaseBusy.h"
#include "platform/db/RowConflictError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"

namespace zentro::framework {
namespace {

const QString kBusy = QStringLiteral(
    "A escala está sendo alterada em outra estação de trabalho. Suas alterações foram mantidas; "
    "grave novamente em instantes.");

const QString kChanged = QStringLiteral(
    "Este registro foi alterado em outra estação de trabalho depois de aberto aqui. Nada foi "
    "gravado e seus valores continuam na janela; saia sem gravar e abra o registro novamente para "
    "ver a versão atual.");

const QString kDeleted = QStringLiteral(
    "Este registro foi excluído em outra estação de trabalho. Nada foi gravado e seus valores "
    "continuam na janela.");

// The dialog service words the message in the session's language.
[[noreturn]] void refuse(ui::DialogService& dialogs, const QString& text) {
    dialogs.warning(text);
    ui::silentAbort();
}

}  // namespace

void withConflictMessages(ui::DialogService& dialogs, const std::function<void()>& write) {
    try {
        write();
    } catch (const db::RowConflictError& conflict) {
        refuse(dialogs,
               conflict.kind() == db::RowConflictError::Kind::Deleted ? kDeleted : kChanged);
    } catch (const std::exception& error) {
        if (!db::isBusy(error)) {
            throw;
        }
        refuse(dialogs, kBusy);
    }
}

}  // namespace zentro::framework
