/*
 * Gathers a window's services from the module's shared data module, and checks that a set holds
 * the services a window cannot work without.
 */
#include "framework/FormServices.h"

#include <stdexcept>

#include "platform/ui/Error.h"
#include "session/ModuleContext.h"
#include "session/U_Datamodule_Library.h"
#include "session/UnhandledErrors.h"

namespace zentro::framework {

FormServices FormServices::fromModule() {
    session::TDataModule_Library* module = session::DataModule_Library();
    if (module == nullptr) {
        throw zentro::Error("O módulo não foi iniciado.");
    }
    return FormServices{&module->databases().byAlias("Data_Base"), &module->siLangDispatcher_Main(),
                        &module->dialogs().service(), &session::moduleErrors()};
}

const FormServices& FormServices::checked() const {
    // languages is left unchecked because a null one means Portuguese.
    if (database == nullptr || dialogs == nullptr || errors == nullptr) {
        throw std::invalid_argument("FormServices: database, dialogs and errors are required");
    }
    return *this;
}

}  // namespace zentro::framework
