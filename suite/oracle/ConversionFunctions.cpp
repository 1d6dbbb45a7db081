// TO_CHAR, TO_DATE and TO_NUMBER. Dates are REAL day serials, so TO_CHAR reads a number
// as a date when its mask has date elements, and as a number otherwise.
#include <string>

#include "platform/db/DateTime.h"
#include "suite/oracle/DateFormat.h"
#include "suite/oracle/DecimalNumber.h"
#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/NlsSettings.h"
#include "suite/oracle/NumberFormat.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/OracleFunctions.h"
#include "suite/oracle/SessionClock.h"
#include "suite/oracle/SqlArgs.h"

namespace zentro::suite::oracle {
namespace {

sqlite3* dbOf(sqlite3_context* context) {
    return sqlite3_context_db_handle(context);
}

// A text argument read as a date by the session's date format, as Oracle converts it.
db::DateTime implicitDate(sqlite3_context* context, const Arg& arg) {
    if (arg.isNumeric()) {
        return db::DateTime::fromSerial(arg.number());
    }
    return parseDate(arg.text(), nlsSettings(dbOf(context)).dateFormat, sessionNow(dbOf(context)));
}

void toChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const Arg value(context, argv[0]);
    if (value.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    if (argc == 1) {
        const NlsSettings nls = nlsSettings(dbOf(context));
        resultText(context, value.isDate() ? formatDate(db::DateTime::fromSerial(value.number()),
                                                        nls.dateFormat)
                                           : value.text());
        return;
    }
    const Arg maskArg(context, argv[1]);
    if (maskArg.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    const std::string mask = maskArg.text();
    if (isNumberMask(mask)) {
        resultText(context, formatNumber(value.number(), mask, nlsSettings(dbOf(context))));
    } else {
        resultText(context, formatDate(implicitDate(context, value), mask));
    }
}

void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const Arg value(context, argv[0]);
    if (value.isNull() || (argc == 2 && Arg(context, argv[1]).isNull())) {
        sqlite3_result_null(context);
        return;
    }
    if (value.isNumeric()) {
        resultDate(context, value.number());  // already a date
        return;
    }
    const std::string mask =
        argc == 2 ? Arg(context, argv[1]).text() : nlsSettings(dbOf(context)).dateFormat;
    resultDate(context, parseDate(value.text(), mask, sessionNow(dbOf(context))).toSerial());
}

void toNumber(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const Arg value(context, argv[0]);
    if (value.isNull() || (argc == 2 && Arg(context, argv[1]).isNull())) {
        sqlite3_result_null(context);
        return;
    }
    if (value.isNumeric()) {
        sqlite3_result_value(context, value.raw());
        return;
    }
    if (argc == 2) {
        resultNumber(context, parseNumberWithMask(value.text(), Arg(context, argv[1]).text(),
                                                  nlsSettings(dbOf(context))));
    } else {
        resultNumber(context, value.number());
    }
}

// The text a comparison holds, converted as Oracle converts it when the other side is a
// number or a date (dates are day serials here): to a number when it reads as one, else
// to a date by the session's date format, else ORA-01722. Against text or NULL the text
// stays as it is. The adapter writes it for a quoted column compared with a text.
void comparedText(sqlite3_context* context, int, sqlite3_value** argv) {
    const Arg other(context, argv[0]);
    const Arg literal(context, argv[1]);
    if (!other.isNumeric() || literal.isNull()) {
        sqlite3_result_value(context, argv[1]);
        return;
    }
    const NlsSettings nls = nlsSettings(dbOf(context));
    const std::string text = literal.text();
    if (const auto number = parseNumber(text, nls.decimalSeparator)) {
        resultNumber(context, *number);
        return;
    }
    try {
        resultDate(context, parseDate(text, nls.dateFormat, sessionNow(dbOf(context))).toSerial());
    } catch (const OracleError&) {
        throw invalidNumber();
    }
}

}  // namespace

void registerConversionFunctions(sqlite3* db) {
    registerFunction(db, kComparedTextFunction, 2, comparedText, false);
    registerFunction(db, "TO_CHAR", 1, toChar);
    registerFunction(db, "TO_CHAR", 2, toChar);
    registerFunction(db, "TO_DATE", 1, toDate, false);  // missing parts default to today
    registerFunction(db, "TO_DATE", 2, toDate, false);
    registerFunction(db, "TO_NUMBER", 1, toNumber);
    registerFunction(db, "TO_NUMBER", 2, toNumber);
}

}  // namespace zentro::suite::oracle
