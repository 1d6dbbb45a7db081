#include "framework/SaveConflicts.h"

#include "platform/db/DatabaseBusy.h"
#include "platform/db/RowConflictError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/TranslatedText.h"

namespace zentro::framework {
namespace {

const ui::TranslatedText kBusy{
    "A escala está sendo alterada em outra estação de trabalho. Suas alterações foram "
    "mantidas; grave novamente em instantes.",
    "La escala está siendo modificada en otra estación de trabajo. Sus cambios se "
    "mantuvieron; grabe nuevamente en unos instantes.",
    "The schedule is being changed at another workstation. Your changes are kept; save "
    "again in a moment."};

const ui::TranslatedText kChanged{
    "Este registro foi alterado em outra estação de trabalho depois de aberto aqui. Nada "
    "foi gravado e seus valores continuam na janela; saia sem gravar e abra o registro "
    "novamente para ver a versão atual.",
    "Este registro fue modificado en otra estación de trabajo después de abrirlo aquí. No "
    "se grabó nada y sus valores siguen en la ventana; salga sin grabar y abra el registro "
    "nuevamente para ver la versión actual.",
    "This record was changed at another workstation after it was opened here. Nothing was "
    "saved and your values are still in the window; leave without saving and open the "
    "record again to see its current version."};

const ui::TranslatedText kDeleted{
    "Este registro foi excluído em outra estação de trabalho. Nada foi gravado e seus "
    "valores continuam na janela.",
    "Este registro fue borrado en otra estación de trabajo. No se grabó nada y sus valores "
    "siguen en la ventana.",
    "This record was deleted at another workstation. Nothing was saved and your values are "
    "still in the window."};

[[noreturn]] void refuse(ui::DialogService& dialogs, const ui::TranslatedText& text) {
    dialogs.warning(text.in(dialogs.language()));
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
