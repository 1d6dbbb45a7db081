// Numeric built-ins with Oracle's rules: decimal rounding half away from zero, negative
// places (ROUND(1234, -2) = 1200), MOD(x, 0) = x, and TRUNC/ROUND of dates by unit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/db/DateTime.h"
#include "suite/oracle/DateFormat.h"
#include "suite/oracle/DecimalNumber.h"
#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/OracleFunctions.h"
#include "suite/oracle/SqlArgs.h"

namespace zentro::suite::oracle {
namespace {

constexpr int kMaxPlaces = 60;

bool anyNull(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (Arg(context, argv[i]).isNull()) {
            return true;
        }
    }
    return false;
}

// A second argument that is text and no number names a date unit ('MM', 'DD', ...).
bool isDateUnit(const Arg& arg) {
    return arg.isText() && !parseNumber(arg.text(), '.').has_value() &&
           !parseNumber(arg.text(), ',').has_value();
}

int places(const Arg& arg) {
    const long long value = arg.integer();
    return static_cast<int>(
        std::max<long long>(-kMaxPlaces, std::min<long long>(kMaxPlaces, value)));
}

// ROUND and TRUNC take the same forms: a date with a unit ('MM', 'DD', ...), or a
// number with places, where a whole number stays as it is unless places are cut.
// A REAL with no places may be a date; dateLike says whether the result stays one.
void roundOrTruncate(sqlite3_context* context, int argc, sqlite3_value** argv,
                     db::DateTime (*onDate)(const db::DateTime&, std::string_view),
                     double (*onNumber)(double, int), bool dateLike) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const Arg value(context, argv[0]);
    if (argc == 2 && isDateUnit(Arg(context, argv[1]))) {
        const auto date = db::DateTime::fromSerial(value.number());
        resultDate(context, onDate(date, Arg(context, argv[1]).text()).toSerial());
        return;
    }
    const int digits = argc == 2 ? places(Arg(context, argv[1])) : 0;
    if (value.isInteger() && digits >= 0) {
        sqlite3_result_value(context, value.raw());
        return;
    }
    const double result = onNumber(value.number(), digits);
    if (dateLike && argc == 1 && value.isDate()) {
        resultDate(context, result);
    } else if (dateLike && argc == 1 && sqlite3_value_type(value.raw()) == SQLITE_FLOAT) {
        sqlite3_result_double(context, result);
    } else {
        resultNumber(context, result);
    }
}

void round(sqlite3_context* context, int argc, sqlite3_value** argv) {
    roundOrTruncate(context, argc, argv, roundDate, roundNumber, false);
}

// TRUNC(date) keeps the value a REAL, as dates are.
void trunc(sqlite3_context* context, int argc, sqlite3_value** argv) {
    roundOrTruncate(context, argc, argv, truncateDate, truncateNumber, true);
}

void mod(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const Arg left(context, argv[0]);
    const Arg right(context, argv[1]);
    if (left.isInteger() && right.isInteger()) {
        const long long divisor = sqlite3_value_int64(right.raw());
        const long long dividend = sqlite3_value_int64(left.raw());
        sqlite3_result_int64(context, divisor == 0 || divisor == -1 ? (divisor == 0 ? dividend : 0)
                                                                    : dividend % divisor);
        return;
    }
    const double divisor = right.number();
    const double dividend = left.number();
    resultNumber(context,
                 divisor == 0 ? dividend : dividend - divisor * std::trunc(dividend / divisor));
}

OracleError divisorIsZero() {
    return OracleError("ORA-01476: divisor is equal to zero");
}

// A quotient as decimal numbers give it: the binary noise past the fifteenth significant
// digit is dropped (0.29 / 0.01 is 29, not 28.999999999999996), so TRUNC, FLOOR and
// comparisons see what the suite's database sees.
double decimalQuotient(double dividend, double divisor) {
    const double quotient = dividend / divisor;
    if (!std::isfinite(quotient) || quotient == 0) {
        return quotient;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", quotient);
    return std::strtod(text, nullptr);
}

// The division operator: exact on whole numbers, decimal otherwise; a zero divisor is
// Oracle's error, never a NULL.
void divide(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const Arg left(context, argv[0]);
    const Arg right(context, argv[1]);
    if (left.isInteger() && right.isInteger()) {
        const long long divisor = sqlite3_value_int64(right.raw());
        const long long dividend = sqlite3_value_int64(left.raw());
        if (divisor == 0) {
            throw divisorIsZero();
        }
        if (divisor != -1 && dividend % divisor == 0) {
            sqlite3_result_int64(context, dividend / divisor);
            return;
        }
    }
    const double divisor = right.number();
    if (divisor == 0) {
        throw divisorIsZero();
    }
    resultNumber(context, decimalQuotient(left.number(), divisor));
}

void unary(sqlite3_context* context, sqlite3_value* raw, double (*operation)(double)) {
    const Arg value(context, raw);
    if (value.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    resultNumber(context, operation(value.number()));
}

void abs(sqlite3_context* context, int, sqlite3_value** argv) {
    unary(context, argv[0], [](double x) { return std::fabs(x); });
}

void sign(sqlite3_context* context, int, sqlite3_value** argv) {
    unary(context, argv[0], [](double x) { return double((x > 0) - (x < 0)); });
}

void floor(sqlite3_context* context, int, sqlite3_value** argv) {
    unary(context, argv[0], [](double x) { return std::floor(x); });
}

void ceil(sqlite3_context* context, int, sqlite3_value** argv) {
    unary(context, argv[0], [](double x) { return std::ceil(x); });
}

}  // namespace

void registerNumberFunctions(sqlite3* db) {
    registerFunction(db, "ROUND", 1, round);
    registerFunction(db, "ROUND", 2, round);
    registerFunction(db, "TRUNC", 1, trunc);
    registerFunction(db, "TRUNC", 2, trunc);
    registerFunction(db, "MOD", 2, mod);
    registerFunction(db, kDivideFunction, 2, divide);
    registerFunction(db, "ABS", 1, abs);
    registerFunction(db, "SIGN", 1, sign);
    registerFunction(db, "FLOOR", 1, floor);
    registerFunction(db, "CEIL", 1, ceil);
}

}  // namespace zentro::suite::oracle
