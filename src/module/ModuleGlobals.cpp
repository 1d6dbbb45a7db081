#include "module/ModuleGlobals.h"

#include <QApplication>
#include <charconv>
#include <string>

#include "module/ExibeEscala.h"
#include "session/ModuleError.h"
#include "session/ServerLookups.h"
#include "session/SessionParameters.h"
#include "session/ShortDateFormat.h"
#include "session/UnhandledErrors.h"

namespace zentro::module {
namespace {

// "LANGUAGE" as an integer; 1 when missing or not an integer.
int languageIndex(const db::ParameterList& params) {
    const std::string text = params.valueOr("LANGUAGE");
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) {
        return 1;
    }
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') {
        ++begin;
    }
    int index = 0;
    const auto [stop, error] = std::from_chars(begin, end, index);
    return error == std::errc() && stop == end ? index : 1;
}

// Nulls the global first, then frees what it held; a null global is skipped.
template <typename T>
void freeGlobal(std::unique_ptr<T>& global) noexcept {
    std::unique_ptr<T> object = std::move(global);
    global = nullptr;
}

void requireApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw session::ModuleError(
            "O módulo de escala de abate precisa do objeto de aplicação do programa "
            "hospedeiro, que deve ser criado antes de carregar a biblioteca.");
    }
}

}  // namespace

// Start-up: the four search windows, the error window, then the data module; last the
// module's date format. The windows find the data module when they are used.
ModuleGlobals::ModuleGlobals(ModuleEnvironment environment) : environment_(std::move(environment)) {
    requireApplication();
    F_PesquisaGlobal_ = std::make_unique<framework::TF_PesquisaGlobal>();
    F_PesquisaGlobal2_ = std::make_unique<framework::TF_PesquisaGlobal2>();
    F_PesquisaGlobal5_ = std::make_unique<framework::TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report_ = std::make_unique<framework::TF_PesquisaGlobal5Report>();
    F_Erro_ = std::make_unique<session::TF_Erro>();
    session::TDataModule_Library::Options options{
        environment_.programFolder, session::ModuleSettings::load(environment_.environment)};
    DataModule_Library_ =
        std::make_unique<session::TDataModule_Library>(environment_.drivers, std::move(options));
    current_.emplace(DataModule_Library_.get());
    qtTranslations_ =
        std::make_unique<ui::QtOwnTranslations>(DataModule_Library_->siLangDispatcher_Main());
    session::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
}

ModuleGlobals::~ModuleGlobals() {
    LibExit();
    F_PesquisaGlobal5Report_.reset();
}

void ModuleGlobals::DBSync(sqlite3* hostConnection) {
    if (!DataModule_Library_) {
        throw session::ModuleError("O módulo de escala de abate já foi liberado.");
    }
    if (hostConnection == nullptr) {
        throw session::ModuleError(
            "O programa hospedeiro não entregou uma conexão com o banco de dados.");
    }
    session::moduleErrors().install(F_Erro_.get());
    db::Database& database = DataModule_Library_->Database1();
    database.closeDataSets();
    database.close();
    database.adoptHandle(hostConnection);
    db::ParameterList sessionParameters = session::CarregaParametrosSessao(database);
    database.dropHandle();
    database.setParams(std::move(sessionParameters));
    database.adoptHandle(hostConnection);
    DataModule_Library_->siLangDispatcher_Main().setActiveIndex(languageIndex(database.params()));
}

void ModuleGlobals::Ex_F_AlteraEscalaAbate(bool modal) {
    if (!DataModule_Library_) {
        throw session::ModuleError("O módulo de escala de abate já foi liberado.");
    }
    std::unique_ptr<QDialog> screen = environment_.createScheduleScreen();
    F_AlteraEscalaAbate_ = screen.get();
    auto kept =
        ExibeEscala(std::move(screen), modal, clocks(), DataModule_Library_->dialogs().service());
    if (kept) {
        screens_.push_back(std::move(kept));
    }
}

Clocks ModuleGlobals::clocks() {
    if (environment_.clocks) {
        return *environment_.clocks;
    }
    db::Database& database = DataModule_Library_->Database1();
    return {[&database] { return session::DataHoraServidor(database); }, localNow};
}

// Screens still alive hold datasets of the connection component: they go before it,
// so that nothing of the module runs on freed objects once the host released it. The
// globals then go in their order, each set to null before its object is freed.
void ModuleGlobals::LibExit() {
    freeScreens();
    freeGlobal(F_PesquisaGlobal_);
    freeGlobal(F_PesquisaGlobal2_);
    freeGlobal(F_PesquisaGlobal5_);
    if (session::moduleErrors().installed() == F_Erro_.get()) {
        session::moduleErrors().install(nullptr);
    }
    freeGlobal(F_Erro_);
    if (DataModule_Library_) {
        current_.reset();
    }
    qtTranslations_.reset();
    freeGlobal(DataModule_Library_);
}

void ModuleGlobals::freeScreens() noexcept {
    screens_.clear();
}

}  // namespace zentro::module
