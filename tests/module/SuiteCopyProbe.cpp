// A second copy of the suite's driver in its own shared library, as the module's
// library carries one: tells what that copy sees of a connection the host opened.
#include <cstring>
#include <stdexcept>

#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"

extern "C" __attribute__((visibility("default"))) int probeSessionUser(sqlite3* db, char* out,
                                                                       int size) {
    try {
        const std::string& user = zentro::suite::sessionState(db).user;
        std::strncpy(out, user.c_str(), static_cast<std::size_t>(size) - 1);
        out[size - 1] = '\0';
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

extern "C" __attribute__((visibility("default"))) void probeTransactionEnded(sqlite3* db,
                                                                             int committed) {
    zentro::suite::SuiteDriver().transactionEnded(db, committed != 0);
}
