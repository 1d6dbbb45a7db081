// ZENTRO's session routines: the session settings, the current company and the
// rights of the current user, all kept per connection as package variables.
#include "suite/SessionState.h"
#include "suite/oracle/NlsSettings.h"
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

constexpr const char* kCompany = "PKG_ZENTRO.EMPRESA";

SqlValue variableAsNumber(sqlite3* db, const std::string& name) {
    const auto& variables = sessionState(db).packageVariables;
    const auto found = variables.find(name);
    if (found == variables.end() || found->second.empty()) {
        return {};
    }
    try {
        std::size_t used = 0;
        const long long number = std::stoll(found->second, &used);
        if (used == found->second.size()) {
            return std::int64_t(number);
        }
    } catch (const std::exception&) {
    }
    throw RoutineError("ORA-06502: valor de " + name + " não é numérico");
}

// The session's date and number formats, as the suite's clients expect them.
SqlValue setNlsParameters(RoutineCall& call) {
    auto& variables = sessionState(call.db).packageVariables;
    variables[std::string(oracle::kDateFormatVariable)] = "DD/MM/YYYY";
    variables[std::string(oracle::kNumericCharactersVariable)] = ",.";
    variables["NLS.LANGUAGE"] = "BRAZILIAN PORTUGUESE";
    return {};
}

SqlValue setEmpresa(RoutineCall& call) {
    auto& variables = sessionState(call.db).packageVariables;
    const auto company = call.args.integer(0);
    if (company) {
        variables[kCompany] = std::to_string(*company);
    } else {
        variables.erase(kCompany);
    }
    return {};
}

SqlValue getEmpresa(RoutineCall& call) {
    return variableAsNumber(call.db, kCompany);
}

SqlValue noInsert(RoutineCall& call) {
    return variableAsNumber(call.db, "PKG_ZENTRO.NO_INSERT");
}

SqlValue noUpdate(RoutineCall& call) {
    return variableAsNumber(call.db, "PKG_ZENTRO.NO_UPDATE");
}

SqlValue noDelete(RoutineCall& call) {
    return variableAsNumber(call.db, "PKG_ZENTRO.NO_DELETE");
}

// 1 when the session's user may work with the company: the company must exist, and a
// user with company grants may use only the granted ones; a user without any grant
// row is not restricted.
SqlValue permissaoEmpresa(RoutineCall& call) {
    const auto company = call.args.integer(0);
    if (!company) {
        return std::int64_t{0};
    }
    const bool exists =
        queryInteger(call.db, "SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1",
                     {*company})
            .has_value();
    if (!exists) {
        return std::int64_t{0};
    }
    const std::string user = sessionState(call.db).user;
    const auto grants = queryInteger(
        call.db, "SELECT COUNT(*) FROM ZENTRO.USUARIO_EMPRESA WHERE UPPER(USUARIO) = UPPER(?1)",
        {user});
    if (grants.value_or(0) == 0) {
        return std::int64_t{1};
    }
    const bool granted = queryInteger(call.db,
                                      "SELECT 1 FROM ZENTRO.USUARIO_EMPRESA"
                                      " WHERE UPPER(USUARIO) = UPPER(?1) AND CODIGO_EMPRESA = ?2",
                                      {user, *company})
                             .has_value();
    return std::int64_t{granted ? 1 : 0};
}

}  // namespace

const std::vector<RoutineDefinition>& sessionRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO.SET_NLS_PARAMETERS", false, true}, 0, setNlsParameters},
        {{"ZENTRO.PKG_ZENTRO.SET_EMPRESA", false, true}, 1, setEmpresa},
        {{"ZENTRO.PKG_ZENTRO.GET_EMPRESA", false, false}, 0, getEmpresa},
        {{"ZENTRO.PKG_ZENTRO.GET_NO_INSERT", false, false}, 0, noInsert},
        {{"ZENTRO.PKG_ZENTRO.GET_NO_UPDATE", false, false}, 0, noUpdate},
        {{"ZENTRO.PKG_ZENTRO.GET_NO_DELETE", false, false}, 0, noDelete},
        {{"ZENTRO.PERMISSAO_EMPRESA", false, false}, 1, permissaoEmpresa},
    };
    return list;
}

}  // namespace zentro::suite::routines
