/*
 * Runs Oracle's conversion and date functions on an OracleConnection and compares each result
 * through expectAll with what Oracle gives under the session settings described below. Separate
 * tests cover numeric masks, date masks, reading text back with TO_DATE and TO_NUMBER, date
 * arithmetic, and TRUNC or ROUND on dates. Each table also holds the Oracle errors the function
 * must raise for a bad mask or input. Every test opens its own connection, so a case depends only
 * on the fixed SYSDATE() and the session formats.
 */
#include <gtest/gtest.h>

#include "suite/oracle_test_support.h"

// The connection's SYSDATE() is Friday 2024-03-15 14:30:45; its NLS settings are the
// suite's Brazilian ones (decimal comma, group dot, DD/MM/YYYY).
namespace zentro::suite::testing {
namespace {

// Without FM one leading column is kept for the sign, so '00000000' on 123 gives nine characters.
// A value too wide for its mask fills it with '#', eleven of them for ten mask characters plus the
// sign. 2.675 rounds to 2,68 as a decimal. Without a mask the session comma is used and a leading
// zero is dropped, giving ',5'. An unknown element such as X raises ORA-01821.
TEST(OracleToCharTest, FormatsNumbersWithTheMasksOfTheStatements) {
    OracleConnection connection;
    expectAll(connection.db(),
              {
                  // A position for the sign leads unless FM.
                  {"TO_CHAR(123, '00000000')", "' 00000123'"},
                  {"TO_CHAR(123, '00000000') || ' - ' || 'JOSÉ'", "' 00000123 - JOSÉ'"},
                  {"TO_CHAR(123, 'FM00000000')", "'00000123'"},
                  {"TO_CHAR(1234.5, 'FM999G990D00')", "'1.234,50'"},
                  {"TO_CHAR(0.5, 'FM999G990D00')", "'0,50'"},
                  {"TO_CHAR(12345.678, 'FM999G999G990D00')", "'12.345,68'"},
                  {"TO_CHAR(1234.5, '999,990.00')", "'   1,234.50'"},
                  {"TO_CHAR(-1234.5, '999,990.00')", "'  -1,234.50'"},
                  {"TO_CHAR(12.5, '999,990.00')", "'      12.50'"},
                  {"TO_CHAR(1234567, '999,990.00')", "'###########'"},
                  {"TO_CHAR(2.675, 'FM990D00')", "'2,68'"},
                  {"TO_CHAR(0, '9999')", "'    0'"},
                  {"TO_CHAR(5, '999MI')", "'  5 '"},
                  {"TO_CHAR(-5, '999MI')", "'  5-'"},
                  {"TO_CHAR(-5, 'S999')", "'  -5'"},
                  {"TO_CHAR(5, 'FM999.99')", "'5.'"},
                  {"TO_CHAR(1.5)", "'1,5'"},
                  {"TO_CHAR(0.5)", "',5'"},
                  {"TO_CHAR(42)", "'42'"},
                  {"TO_CHAR(NULL, '999')", "NULL"},
                  {"TO_CHAR(5, '9X9')", "ORA-01821: date format not recognized"},
              });
}

// Date elements in the mask switch TO_CHAR to date formatting. Month is padded to the longest
// month name, nine characters, unless FM is given. D counts the week from Sunday, so Friday is 6;
// DDD is the day of the year, 31 + 29 + 15 = 75 in a leap year. A number is read as a day count
// whose fraction is the time, so .5 gives 12:00.
TEST(OracleToCharTest, FormatsDatesWhenTheMaskHasDateElements) {
    OracleConnection connection;
    expectAll(
        connection.db(),
        {
            {"TO_CHAR(SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')", "'15/03/2024 14:30:45'"},
            {"TO_CHAR(SYSDATE(), 'yyyymmdd') || '1234'", "'202403151234'"},
            {"TO_CHAR(SYSDATE(), 'HH24:MI')", "'14:30'"},
            {"TO_CHAR(SYSDATE(), 'HH:MI AM')", "'02:30 PM'"},
            {"TO_CHAR(SYSDATE(), 'DD \"de\" Month \"de\" YYYY')", "'15 de Março     de 2024'"},
            {"TO_CHAR(SYSDATE(), 'FMDD \"de\" Month')", "'15 de Março'"},
            {"TO_CHAR(SYSDATE(), 'DD-MON-YY')", "'15-MAR-24'"},
            {"TO_CHAR(SYSDATE(), 'D DDD')", "'6 075'"},
            {"TO_CHAR(SYSDATE(), 'DD')", "'15'"},
            {"TO_CHAR(SYSDATE(), 'SS')", "'45'"},
            {"TO_CHAR(45302.5, 'DD/MM/YYYY HH24:MI')", "'11/01/2024 12:00'"},
            {"TO_CHAR('11/01/2024', 'YYYY')", "'2024'"},  // text read as a date
            {"TO_CHAR(SYSDATE(), 'DD/QQ')", "ORA-01821: date format not recognized"},
        });
}

// Mask punctuation matches any punctuation in the text, and without a mask the session format is
// used. RR puts 24 in 2024 and 95 in 1995. A time alone takes the first day of the current month,
// with 02 PM read as 14. An empty string gives NULL, and a number comes back as the same day
// count.
TEST(OracleToDateTest, ReadsTextByTheMask) {
    OracleConnection connection;
    expectAll(connection.db(),
              {
                  {"TO_DATE('11/01/2024', 'DD/MM/YYYY')", "R:45302"},
                  // Punctuation matches any punctuation, as the filter dialog relies on.
                  {"TO_DATE('11/01/2024', 'DD-MM-YYYY')", "R:45302"},
                  {"TO_DATE('2024-01-11', 'YYYY-MM-DD')", "R:45302"},
                  {"TO_DATE('20240111', 'yyyymmdd')", "R:45302"},
                  {"TO_DATE('11/01/2024')", "R:45302"},  // the session's date format
                  {"TO_CHAR(TO_DATE('11/01/2024 08:05:09', 'DD/MM/YYYY HH24:MI:SS'), "
                   "'DD/MM/YYYY HH24:MI:SS')",
                   "'11/01/2024 08:05:09'"},
                  {"TO_CHAR(TO_DATE('11/01/24', 'DD/MM/RR'), 'YYYY')", "'2024'"},
                  {"TO_CHAR(TO_DATE('11/01/95', 'DD/MM/RR'), 'YYYY')", "'1995'"},
                  {"TO_CHAR(TO_DATE('15 mar 2024', 'DD MON YYYY'), 'DD/MM/YYYY')", "'15/03/2024'"},
                  {"TO_CHAR(TO_DATE('02:15 PM', 'HH:MI AM'), 'DD/MM/YYYY HH24:MI')",
                   "'01/03/2024 14:15'"},  // missing parts: this month's first day
                  {"TO_DATE('', 'DD/MM/YYYY')", "NULL"},
                  {"TO_DATE(45302.25)", "R:45302.25"},
              });
}

// Each row fails a different check: a day past the month's end, a month above 12, letters where
// digits belong, text left over after the mask, an hour or minute out of range, and an unknown
// mask element.
TEST(OracleToDateTest, RefusesTextThatIsNoDateWithOracleErrors) {
    OracleConnection connection;
    expectAll(
        connection.db(),
        {
            {"TO_DATE('31/02/2024', 'DD/MM/YYYY')",
             "ORA-01847: day of month must be between 1 and last day of month"},
            {"TO_DATE('11/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
            {"TO_DATE('ab/01/2024', 'DD/MM/YYYY')",
             "ORA-01858: a non-numeric character was found where a numeric was expected"},
            {"TO_DATE('11/01/2024 10:00', 'DD/MM/YYYY')",
             "ORA-01830: date format picture ends before converting entire input string"},
            {"TO_DATE('25:00', 'HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
            {"TO_DATE('10:61', 'HH24:MI')", "ORA-01851: minutes must be between 0 and 59"},
            {"TO_DATE('11/01/2024', 'DD/MM/YYYY/ZZ')", "ORA-01821: date format not recognized"},
        });
}

// Dates add in days. 90/1440.0 adds 90 minutes to 14:30, giving 16:00, and adding 17 to day 15 of
// a 31-day month lands on day 1 of the next. Subtracting TRUNC leaves the time of day: 14*3600 +
// 30*60 + 45 = 52245 seconds. A true comparison yields 1.
TEST(OracleDateArithmeticTest, AddsDaysAndSubtractsDates) {
    OracleConnection connection;
    expectAll(
        connection.db(),
        {
            {"TO_CHAR(SYSDATE() + 1, 'DD/MM/YYYY HH24:MI:SS')", "'16/03/2024 14:30:45'"},
            {"TO_CHAR(SYSDATE() + 90/1440.0, 'HH24:MI')", "'16:00'"},
            {"TO_CHAR(SYSDATE() + 17, 'DD/MM/YYYY')", "'01/04/2024'"},
            {"TO_DATE('31/03/2024','DD/MM/YYYY') - TO_DATE('01/03/2024','DD/MM/YYYY')", "R:30"},
            {"ROUND((SYSDATE() - TRUNC(SYSDATE())) * 86400)", "52245"},
            {"TO_DATE('01/03/2024','DD/MM/YYYY') < SYSDATE()", "1"},
        });
}

// TRUNC without a unit drops the time. ROUND to DD moves to the next day because 14:30 is past
// noon. ROUND to MM stays on the first because day 15 comes before the 16th, where rounding up
// starts. An unknown unit raises ORA-01899.
TEST(OracleTruncDateTest, CutsDatesToTheUnit) {
    OracleConnection connection;
    expectAll(
        connection.db(),
        {
            {"TO_CHAR(TRUNC(SYSDATE()), 'DD/MM/YYYY HH24:MI:SS')", "'15/03/2024 00:00:00'"},
            {"TO_CHAR(TRUNC(SYSDATE(), 'MM'), 'DD/MM/YYYY')", "'01/03/2024'"},
            {"TO_CHAR(TRUNC(SYSDATE(), 'yyyy'), 'DD/MM/YYYY')", "'01/01/2024'"},
            {"TO_CHAR(TRUNC(SYSDATE(), 'HH24'), 'HH24:MI:SS')", "'14:00:00'"},
            {"TO_CHAR(TRUNC(SYSDATE(), 'MI'), 'HH24:MI:SS')", "'14:30:00'"},
            {"TRUNC(TO_DATE('20/03/2024', 'DD/MM/YYYY'), 'MM') = TRUNC(SYSDATE(), 'MM')", "1"},
            {"TO_CHAR(ROUND(SYSDATE(), 'DD'), 'DD/MM/YYYY')", "'16/03/2024'"},
            {"TO_CHAR(ROUND(SYSDATE(), 'MM'), 'DD/MM/YYYY')", "'01/03/2024'"},
            {"TRUNC(SYSDATE(), 'XX')", "ORA-01899: bad precision specifier"},
        });
}

// Text is read with the session's decimal comma, and a dot is accepted too. A mask with G and D,
// or with , and ., sets how separators are read, and MI takes a trailing minus. More digits than
// the mask holds raise ORA-01722; an unknown mask element raises ORA-01481.
TEST(OracleToNumberTest, ReadsNumbersInTheSessionFormat) {
    OracleConnection connection;
    expectAll(connection.db(),
              {
                  {"TO_NUMBER('42')", "42"},
                  {"TO_NUMBER(' 12 ')", "12"},
                  {"TO_NUMBER('1,5')", "R:1.5"},
                  {"TO_NUMBER('-3.25')", "R:-3.25"},
                  {"TO_NUMBER('1.234,50', '999G990D00')", "R:1234.5"},
                  {"TO_NUMBER('1,234.50', '999,990.00')", "R:1234.5"},
                  {"TO_NUMBER('5-', '999MI')", "-5"},
                  {"TO_NUMBER('')", "NULL"},
                  {"TO_NUMBER(7)", "7"},
                  {"TO_NUMBER('abc')", "ORA-01722: invalid number"},
                  {"TO_NUMBER('12345', '999')", "ORA-01722: invalid number"},
                  {"TO_NUMBER('1', 'QQ')", "ORA-01481: invalid number format model"},
              });
}

}  // namespace
}  // namespace zentro::suite::testing
