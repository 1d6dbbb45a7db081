// DECODE, NVL, NVL2, GREATEST and LEAST as Oracle evaluates them: NULL matches NULL in
// DECODE, the empty string counts as NULL, values compare as the type of the first.
#include <string>

#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/SqlArgs.h"

namespace zentro::suite::oracle {
namespace {

// Passes the argument's raw value through unchanged, except that anything Arg reports as null
// comes out as SQL NULL.
void resultArg(sqlite3_context* context, const Arg& arg) {
    if (arg.isNull()) {
        sqlite3_result_null(context);
    } else {
        sqlite3_result_value(context, arg.raw());
    }
}

// Two nulls are equal and a single null is not, which lets DECODE(x, NULL, 'a', 'b') return 'a'
// for a null x.
bool sameValue(const Arg& left, const Arg& right, bool numeric) {
    if (left.isNull() || right.isNull()) {
        return left.isNull() && right.isNull();
    }
    return numeric ? left.number() == right.number() : left.text() == right.text();
}

void decode(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // DECODE is registered for any argument count, so it needs at least an expression, a search
    // and a result.
    if (argc < 3) {
        throw OracleError("ORA-00938: not enough arguments for function");
    }
    const Arg expr(context, argv[0]);
    const Arg firstSearch(context, argv[1]);
    // The comparison type is fixed once from the first search value, or from the expression when
    // that search is null, and then applies to every pair.
    const bool numeric = firstSearch.isNull() ? expr.isNumeric() : firstSearch.isNumeric();
    int i = 1;
    // Arguments pair up as search/result from index 1. With four arguments the pair is 1 and 2,
    // and argument 3 is left over as the default. With three arguments nothing is left over and
    // the result is NULL.
    for (; i + 1 < argc; i += 2) {
        if (sameValue(expr, Arg(context, argv[i]), numeric)) {
            resultArg(context, Arg(context, argv[i + 1]));
            return;
        }
    }
    if (i < argc) {
        resultArg(context, Arg(context, argv[i]));  // the default
    } else {
        sqlite3_result_null(context);
    }
}

void nvl(sqlite3_context* context, int, sqlite3_value** argv) {
    const Arg value(context, argv[0]);
    resultArg(context, value.isNull() ? Arg(context, argv[1]) : value);
}

void nvl2(sqlite3_context* context, int, sqlite3_value** argv) {
    const Arg value(context, argv[0]);
    resultArg(context, Arg(context, value.isNull() ? argv[2] : argv[1]));
}

// GREATEST (sign 1) or LEAST (sign -1): NULL when any argument is NULL.
void extreme(sqlite3_context* context, int argc, sqlite3_value** argv, int sign) {
    if (argc < 1) {
        throw OracleError("ORA-00938: not enough arguments for function");
    }
    // The first argument decides whether all arguments are compared as numbers or as text.
    const bool numeric = Arg(context, argv[0]).isNumeric();
    int best = 0;
    // The loop starts at 0, so the first argument compares with itself. Only a strictly greater
    // order replaces best, so ties keep the earliest argument.
    for (int i = 0; i < argc; ++i) {
        const Arg arg(context, argv[i]);
        // Returns NULL as soon as any argument is null, even after a best value was found.
        if (arg.isNull()) {
            sqlite3_result_null(context);
            return;
        }
        const Arg current(context, argv[best]);
        const int order =
            numeric ? (arg.number() > current.number()) - (arg.number() < current.number())
                    : arg.text().compare(current.text());
        if (order * sign > 0) {
            best = i;
        }
    }
    const Arg chosen(context, argv[best]);
    // When comparison was numeric but the winner was not a numeric value, its number is returned,
    // so the result has the first argument's type.
    if (numeric && !chosen.isNumeric()) {
        resultNumber(context, chosen.number());
    } else {
        resultArg(context, chosen);
    }
}

void greatest(sqlite3_context* context, int argc, sqlite3_value** argv) {
    extreme(context, argc, argv, 1);
}

void least(sqlite3_context* context, int argc, sqlite3_value** argv) {
    extreme(context, argc, argv, -1);
}

}  // namespace

// The arity -1 lets DECODE, GREATEST and LEAST take any number of arguments, which is why they
// check argc themselves.
void registerNullFunctions(sqlite3* db) {
    registerFunction(db, "DECODE", -1, decode);
    registerFunction(db, "NVL", 2, nvl);
    registerFunction(db, "NVL2", 3, nvl2);
    registerFunction(db, "GREATEST", -1, greatest);
    registerFunction(db, "LEAST", -1, least);
}

}  // namespace zentro::suite::oracle
