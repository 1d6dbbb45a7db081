/*
 * Gathers the routine definitions of every package into one catalog and exposes them as SQLite
 * functions. catalog() builds the list once, in package order; registerSuiteRoutines gives each
 * definition to SQLite as the function's user data, and dispatch reads it back on each call.
 * dispatch runs the handler with the call's connection and arguments and turns its SqlValue, or
 * any exception it throws, into the SQL result or error. findRoutine and allRoutines read the same
 * list by name or in order.
 */
#include "suite/routines/RoutineCatalog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <sqlite3.h>

#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite {
namespace {

using routines::RoutineDefinition;

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return result;
}

const std::vector<const RoutineDefinition*>& catalog() {
    // Built once on first use; the pointers refer to elements of each package's static vector,
    // which live until the program ends.
    static const std::vector<const RoutineDefinition*> all = [] {
        std::vector<const RoutineDefinition*> list;
        for (const auto* package : {
                 &routines::sessionRoutines(),
                 &routines::conversionRoutines(),
                 &routines::errorRoutines(),
                 &routines::inconsistencyRoutines(),
                 &routines::lotTextRoutines(),
                 &routines::scheduleOrderRoutines(),
                 &routines::scheduleClosingRoutines(),
                 &routines::lotNumberRoutines(),
                 &routines::lotPriceRoutines(),
                 &routines::exportRoutines(),
                 &routines::integrationLogRoutines(),
             }) {
            for (const auto& definition : *package) {
                list.push_back(&definition);
            }
        }
        return list;
    }();
    return all;
}

void setResult(sqlite3_context* context, const routines::SqlValue& value) {
    // int64, double and string map to SQLite's types; any other alternative of the value becomes
    // NULL.
    if (auto* i = std::get_if<std::int64_t>(&value)) {
        sqlite3_result_int64(context, *i);
    } else if (auto* d = std::get_if<double>(&value)) {
        sqlite3_result_double(context, *d);
    } else if (auto* s = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, because the string dies with the handler's
        // returned value.
        sqlite3_result_text(context, s->data(), int(s->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_result_null(context);
    }
}

// Oracle names the routine a failure came through on a line of its own.
std::string withRoutine(const std::string& message, std::string_view qualifiedName) {
    // "Ordem de compra 5 não cadastrada." from NUMERO_LOTE becomes that message plus a line
    // ORA-06512: em "ZENTRO_PEC.PKG_LOTE_ABATE.NUMERO_LOTE".
    return message + "\nORA-06512: em \"" + std::string(qualifiedName) + "\"";
}

void dispatch(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // The definition pointer registered as user data in registerSuiteRoutines.
    const auto* definition = static_cast<const RoutineDefinition*>(sqlite3_user_data(context));
    try {
        routines::RoutineCall call{sqlite3_context_db_handle(context),
                                   routines::Arguments(argc, argv)};
        setResult(context, definition->handler(call));
    } catch (const std::exception& error) {
        const std::string message = withRoutine(error.what(), definition->info.qualifiedName);
        sqlite3_result_error(context, message.c_str(), int(message.size()));
        // The caller must still see a busy or full database for what it is.
        const auto* routine = dynamic_cast<const routines::RoutineError*>(&error);
        // The low byte is the primary code of an extended code; a plain SQLITE_ERROR is already
        // what sqlite3_result_error reports, so only other codes replace it.
        if (routine != nullptr && routine->engineCode() != 0 &&
            (routine->engineCode() & 0xff) != SQLITE_ERROR) {
            sqlite3_result_error_code(context, routine->engineCode());
        }
    }
}

}  // namespace

// "zentro.pkg.x" becomes "ZENTRO__PKG__X".
std::string sqlName(std::string_view qualifiedName) {
    std::string result;
    for (char c : upper(qualifiedName)) {
        if (c == '.') {
            result += "__";
        } else {
            result += c;
        }
    }
    return result;
}

const RoutineInfo* findRoutine(std::string_view qualifiedName) {
    // A linear scan over the catalog; the first definition with the name wins.
    const std::string wanted = upper(qualifiedName);
    for (const auto* definition : catalog()) {
        if (definition->info.qualifiedName == wanted) {
            return &definition->info;
        }
    }
    return nullptr;
}

std::vector<const RoutineInfo*> allRoutines() {
    std::vector<const RoutineInfo*> list;
    for (const auto* definition : catalog()) {
        list.push_back(&definition->info);
    }
    return list;
}

void registerSuiteRoutines(sqlite3* db) {
    for (const auto* definition : catalog()) {
        const std::string name = sqlName(definition->info.qualifiedName);
        // With a fixed argument count, SQLite rejects a call that passes any other number of
        // arguments before dispatch runs. The const_cast only meets SQLite's void* parameter;
        // dispatch reads the definition back as const.
        const int rc = sqlite3_create_function_v2(
            db, name.c_str(), definition->argumentCount, SQLITE_UTF8,
            const_cast<RoutineDefinition*>(definition), dispatch, nullptr, nullptr, nullptr);
        // Registration stops at the first failure; the functions registered before it stay on the
        // connection.
        if (rc != SQLITE_OK) {
            throw std::runtime_error("cannot register the suite routine " + name + ": " +
                                     sqlite3_errmsg(db));
        }
    }
}

}  // namespace zentro::suite
