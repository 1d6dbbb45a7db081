#include "OracleErrorLine.h"

#include <regex>

namespace zentro::cli {
namespace {

struct EngineFault {
    const char* start;  // the engine message starts with this
    const char* oracle;
    // Also met inside another message (a routine's error that passed it on): the fault is
    // what the user needs to know, not where it passed.
    bool anywhere = false;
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
    {"A instrução contém mais de um comando",
     "ORA-00933: SQL command not properly ended: give one statement at a time", true},
    {"database or disk is full",
     "ORA-01653: no space left on the disk of the database: nothing was saved; free space "
     "and run it again",
     true},
};

// The lines of a routine's error stack that only say where the error passed.
std::string withoutStackLines(const std::string& line) {
    static const std::regex stack(R"(\s*ORA-(06512|06510|04088): .*?(?=\s*(ORA|PLS)-\d{5}|$))");
    return std::regex_replace(line, stack, "");
}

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
    for (const auto& fault : kFaults) {
        if (fault.anywhere && line.find(fault.start) != std::string::npos) {
            return fault.oracle;
        }
    }
    static const std::regex coded(R"((ORA|PLS)-\d{5}.*)");
    std::smatch found;
    if (std::regex_search(line, found, coded)) {
        return withoutStackLines(found.str(0));
    }
    for (const auto& fault : kFaults) {
        if (line.rfind(fault.start, 0) == 0) {
            return std::string(fault.oracle) + " (" + line + ")";
        }
    }
    return "ORA-00600: internal error code, arguments: [" + line + "]";
}

}  // namespace zentro::cli
