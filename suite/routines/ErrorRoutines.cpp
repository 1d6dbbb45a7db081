// ZENTRO.PKG_ERRO: the wording the user sees for a raw database error.
#include <regex>
#include <sstream>

#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

// A known failure. Its pattern is searched anywhere in the raw message, and its wording is filled
// in through std::smatch::format.
struct KnownError {
    std::regex pattern;
    const char* wording;  // "$1" takes the first group of the pattern
};

// Constraint failures, as Oracle and the stand-in's engine word them, in Portuguese.
const std::vector<KnownError>& knownErrors() {
    // Order matters, because wordingFor takes the first pattern found. For example, "ORA-00001:
    // unique constraint (ZENTRO.PK_X) violated" puts ZENTRO.PK_X into the duplicate-record
    // wording. Patterns without a group leave nothing to substitute.
    static const std::vector<KnownError> list{
        {std::regex(R"(ORA-00001[^(]*\(([^)]*)\))"),
         "Registro duplicado: já existe um registro com os mesmos dados ($1)."},
        {std::regex(R"(UNIQUE constraint failed: (.*))"),
         "Registro duplicado: já existe um registro com os mesmos dados ($1)."},
        {std::regex(R"(ORA-02292[^(]*\(([^)]*)\))"),
         "Este registro não pode ser excluído porque há registros que dependem dele ($1)."},
        {std::regex(R"(ORA-02291[^(]*\(([^)]*)\))"),
         "O registro informado não existe no cadastro de referência ($1)."},
        {std::regex(R"(FOREIGN KEY constraint failed)"),
         "Operação não permitida: o registro está relacionado a outros registros."},
        {std::regex(R"(ORA-01400[^(]*\(([^)]*)\))"), "Campo obrigatório não informado: $1."},
        {std::regex(R"(NOT NULL constraint failed: (.*))"), "Campo obrigatório não informado: $1."},
        {std::regex(R"(CHECK constraint failed: (.*))"),
         "Valor não permitido para o registro ($1)."},
        {std::regex(R"(ORA-01722)"), "Número inválido."},
        {std::regex(R"(ORA-0(1843|1847|1858|1861))"), "Data inválida."},
        {std::regex(R"(ORA-00054|database is locked)"),
         "O registro está bloqueado por outro usuário. Tente novamente em instantes."},
        {std::regex(R"(database or disk is full|ORA-01653)"),
         "Não há espaço no disco do banco de dados: nada foi gravado. Libere espaço e grave "
         "novamente."},
        {std::regex(R"(attempt to write a readonly database)"),
         "O banco de dados está somente para leitura nesta estação: nada foi gravado."},
    };
    return list;
}

const std::regex& oraPrefix() {
    // Anchored at the line start, so only a leading code with its colon and spaces is removed.
    static const std::regex pattern(R"(^\s*ORA-\d{5}:\s*)");
    return pattern;
}

// Lines of an Oracle error stack that only say where the error passed.
bool isTraceLine(const std::string& line) {
    static const std::regex trace(R"(^\s*ORA-(06512|06510|04088|06502: PL/SQL: numeric)\b)");
    return std::regex_search(line, trace);
}

std::string stripPrefixes(std::string line) {
    std::string previous;
    // Removes one leading code per pass until a pass changes nothing. "ORA-20001: ORA-20002: Saldo
    // insuficiente" becomes "Saldo insuficiente" after two passes, and a third, unchanged pass
    // ends the loop.
    while (previous != line) {
        previous = line;
        line = std::regex_replace(line, oraPrefix(), "", std::regex_constants::format_first_only);
    }
    return line;
}

std::string trimmedLine(std::string line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The user's text for a raw message: a known failure in its own words; otherwise the
// message lines without Oracle's codes and without the lines of the routine stack.
std::string wordingFor(const std::string& raw) {
    for (const auto& known : knownErrors()) {
        std::smatch match;
        if (std::regex_search(raw, match, known.pattern)) {
            return match.format(known.wording);
        }
    }
    std::istringstream lines(raw);
    std::string line;
    std::string result;
    while (std::getline(lines, line)) {
        // Trace lines are tested before stripping, since stripping would remove the code that
        // identifies them.
        if (isTraceLine(line)) {
            continue;
        }
        line = trimmedLine(stripPrefixes(line));
        if (line.empty()) {
            continue;
        }
        if (!result.empty()) {
            result += '\n';
        }
        result += line;
    }
    // When every line was dropped, the raw text, only trimmed, is answered instead of an empty
    // message.
    return result.empty() ? trimmedLine(raw) : result;
}

SqlValue mensagemErro(RoutineCall& call) {
    const auto raw = call.args.text(0);
    // A NULL message answers NULL.
    if (!raw) {
        return {};
    }
    return wordingFor(*raw);
}

}  // namespace

const std::vector<RoutineDefinition>& errorRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO.PKG_ERRO.MENSAGEM_ERRO"}, 1, mensagemErro},
    };
    return list;
}

}  // namespace zentro::suite::routines
