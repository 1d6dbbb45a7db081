#pragma once

namespace zentro::db {
class Database;
}
namespace zentro::ui {
class DialogService;
class ErrorHandler;
class LanguageDispatcher;
}  // namespace zentro::ui

namespace zentro::framework {

// What a base window works with: the connection "Data_Base", the language of every
// window, the message boxes and the handler of errors no command handled. All must
// outlive the window.
struct FormServices {
    db::Database* database = nullptr;
    ui::LanguageDispatcher* languages = nullptr;  // null: Portuguese
    ui::DialogService* dialogs = nullptr;
    ui::ErrorHandler* errors = nullptr;

    // The services of the module's shared data module. Throws zentro::Error when the
    // module has not been started.
    static FormServices fromModule();
    // Throws std::invalid_argument when a required service is missing.
    const FormServices& checked() const;
};

}  // namespace zentro::framework
