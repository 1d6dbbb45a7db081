#include "OracleErrorLine.h"

#include <regex>

namespace zentro::cli {
namespace {

struct EngineFault {
    const char* start;  // the engine message starts with this
    const char* oracle;
};

constexpr EngineFault kFaults[] = {
    {"no such table", "ORA-00942: table or view does not exist"},
    {"no such column", "ORA-00904: invalid identifier"},
    {"no such function", "ORA-00904: invalid identifier"},
    {"UNIQUE constraint failed", "ORA-00001: unique constraint violated"},
    {"NOT NULL constraint failed", "ORA-01400: cannot insert NULL"},
    {"FOREIGN KEY constraint failed", "ORA-02291: integrity constraint violated"},
    {"CHECK constraint failed", "ORA-02290: check constraint violated"},
    {"database is locked",
     "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
    {"near ", "ORA-00900: invalid SQL statement"},
    {"incomplete input", "ORA-00900: invalid SQL statement"},
    {"A instrução não devolve linhas", "ORA-00900: invalid SQL statement"},
};

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

std::string oracleErrorLine(const std::string& message) {
    const std::string line = oneLine(message);
    static const std::regex coded(R"((ORA|PLS)-\d{5}.*)");
    std::smatch found;
    if (std::regex_search(line, found, coded)) {
        return found.str(0);
    }
    for (const auto& fault : kFaults) {
        if (line.rfind(fault.start, 0) == 0) {
            return std::string(fault.oracle) + " (" + line + ")";
        }
    }
    return "ORA-00600: internal error code, arguments: [" + line + "]";
}

}  // namespace zentro::cli
