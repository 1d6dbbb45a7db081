#include <gtest/gtest.h>

#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"

namespace zentro::db {
namespace {

TEST(Value, NullReadsAsZeroEmptyAndZeroDate) {
    const Value v;
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(v.asText(), "");
    EXPECT_EQ(v.asInteger(), 0);
    EXPECT_EQ(v.asFloat(), 0.0);
    EXPECT_EQ(v.asDateTime(), DateTime{});
}

TEST(Value, ConvertsBetweenTypes) {
    EXPECT_EQ(Value(42).asText(), "42");
    EXPECT_EQ(Value(2.5).asText(), "2.5");
    EXPECT_EQ(Value(3.0).asText(), "3");
    EXPECT_EQ(Value(" 17 ").asInteger(), 17);
    EXPECT_EQ(Value("-4").asInteger(), -4);
    EXPECT_EQ(Value("12.0").asInteger(), 12);
    EXPECT_DOUBLE_EQ(Value("0.125").asFloat(), 0.125);
    EXPECT_EQ(Value(2.5).asInteger(), 3);
    EXPECT_DOUBLE_EQ(Value(7).asFloat(), 7.0);
}

TEST(Value, DateTimesReadAsTextNumbersAndBack) {
    const DateTime noon{2024, 3, 5, 12, 0, 0};
    EXPECT_EQ(Value(noon).asText(), "05/03/2024 12:00:00");
    EXPECT_EQ(Value(DateTime::date(2024, 3, 5)).asText(), "05/03/2024");
    EXPECT_EQ(Value(noon).asFloat(), noon.toSerial());
    EXPECT_EQ(Value(noon.toSerial()).asDateTime(), noon);
    EXPECT_EQ(Value("05/03/2024 12:00").asDateTime(), noon);
    EXPECT_EQ(Value("2024-03-05 12:00:00").asDateTime(), noon);
    EXPECT_EQ(Value(noon).asInteger(),
              static_cast<std::int64_t>(DateTime::date(2024, 3, 5).toSerial()));
}

TEST(Value, RefusesTextThatIsNoNumberOrDate) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const auto& c : {Case{"abc", "'abc' não é um valor inteiro válido"}}) {
        try {
            (void)Value(c.text).asInteger();
            FAIL() << "no error for " << c.text;
        } catch (const DatabaseError& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
    EXPECT_THROW((void)Value("1.5x").asFloat(), DatabaseError);
    EXPECT_THROW((void)Value("").asInteger(), DatabaseError);
    EXPECT_THROW((void)Value("31/02/2024").asDateTime(), DatabaseError);
    EXPECT_THROW((void)Value(Bytes{1, 2}).asFloat(), DatabaseError);
}

TEST(Value, EqualityComparesNumbersByValueAndOtherwiseByTypeAndContents) {
    EXPECT_EQ(Value(5), Value(5.0));
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_EQ(Value(DateTime::date(2024, 1, 1)), Value(DateTime::date(2024, 1, 1)));
    EXPECT_NE(Value(5), Value("5"));
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(), Value(""));
    EXPECT_NE(Value("a"), Value("A"));
    EXPECT_NE(Value(5), Value(5.5));
}

TEST(Value, ConvertsToFieldTypes) {
    EXPECT_EQ(Value("12").convertedTo(FieldType::Integer), Value(12));
    EXPECT_TRUE(Value("12").convertedTo(FieldType::Integer).integerIf());
    EXPECT_TRUE(Value("").convertedTo(FieldType::Float).isNull());
    EXPECT_EQ(Value("").convertedTo(FieldType::Text), Value(""));
    EXPECT_EQ(Value(12).convertedTo(FieldType::Text), Value("12"));
    EXPECT_EQ(Value("01/02/2024").convertedTo(FieldType::DateTime),
              Value(DateTime::date(2024, 2, 1)));
    EXPECT_TRUE(Value(7).convertedTo(FieldType::Float).integerIf()) << "whole numbers stay exact";
    EXPECT_THROW((void)Value("x").convertedTo(FieldType::DateTime), DatabaseError);
}

}  // namespace
}  // namespace zentro::db
