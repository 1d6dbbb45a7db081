// Texts written token by token carry the same bytes as the JSON library's dump.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integrations/FMXUtils.h"
#include "integrations/JSONTextWriter.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::ordered_json;

struct ScalarCase {
    const char* name;
    json value;
};

// The cases are where a hand-written text is most likely to differ from a dump: named escapes,
// other controls, DEL and slash left as they are, integer limits, the largest unsigned value,
// float formats and NaN. The controls case includes an embedded NUL, so its length of 4 is given
// explicitly. The DEL literal is split so that the hex escape cannot take in the following b.
std::vector<ScalarCase> scalars() {
    return {
        {"plain", "Fazenda Boa Vista"},
        {"empty", ""},
        {"accents", "São João, Araújo, Ñandú"},
        {"four_byte_letter", "boi \xF0\x9F\x90\x82 gado"},
        {"quote_and_backslash", "Sítio \\u00e9 \"Boa\""},
        {"named_escapes", "a\bb\tc\nd\fe\rf"},
        {"other_controls", std::string("\x01\x1f\x00z", 4)},
        {"delete_kept",
         "a\x7f"
         "b"},
        {"slash_kept", "a/b"},
        {"zero", 0},
        {"negative", -42},
        {"largest", std::numeric_limits<long long>::max()},
        {"smallest", std::numeric_limits<long long>::min()},
        {"unsigned", std::numeric_limits<unsigned long long>::max()},
        {"fraction", 231.5},
        {"whole_float", 2.0},
        {"tiny_float", 1e-7},
        {"huge_float", 1.5e300},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN()},
        {"true", true},
        {"false", false},
        {"null", nullptr},
    };
}

// Each scalar written alone must give the same bytes as JSONTexto of the same value.
TEST(JSONTextWriterTest, ScalarsAreWrittenAsTheLibraryDumpsThem) {
    for (const auto& c : scalars()) {
        JSONTextWriter writer;
        writer.value(c.value);
        EXPECT_EQ(writer.take(), TFMXUtils::JSONTexto(c.value)) << c.name;
    }
}

// Builds the same tree by hand, with empty arrays and objects, objects inside arrays and a null.
// Commas must appear only between siblings, never after an opening bracket or before a closing
// one.
TEST(JSONTextWriterTest, NestingAndCommasMatchTheLibrary) {
    const json expected = json::parse(R"([{"a":1,"b":[],"c":[{"d":"é"},{}],"e":null},[],{}])");
    JSONTextWriter writer;
    writer.beginArray();
    writer.beginObject();
    writer.key("a");
    writer.value(json(1));
    writer.key("b");
    writer.beginArray();
    writer.endArray();
    writer.key("c");
    writer.beginArray();
    writer.beginObject();
    writer.key("d");
    writer.value(json("é"));
    writer.endObject();
    writer.beginObject();
    writer.endObject();
    writer.endArray();
    writer.key("e");
    writer.value(json(nullptr));
    writer.endObject();
    writer.beginArray();
    writer.endArray();
    writer.beginObject();
    writer.endObject();
    writer.endArray();
    EXPECT_EQ(writer.take(), TFMXUtils::JSONTexto(expected));
}

// Text that is not UTF-8 (a name stored in Latin-1) cannot stop a send: each bad byte goes
// as U+FFFD, the same in the writer and in a dump.
TEST(JSONTextWriterTest, BytesThatAreNotUtf8GoAsReplacementCharacters) {
    // None of these sequences is valid UTF-8. The writer's text must match the dump, contain the
    // replacement character and still parse as JSON.
    for (const std::string bad :
         {"a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "ok \xE3\x81"}) {
        JSONTextWriter writer;
        writer.value(json(bad));
        const std::string written = writer.take();
        EXPECT_EQ(written, TFMXUtils::JSONTexto(json(bad))) << bad;
        EXPECT_NE(written.find("\xEF\xBF\xBD"), std::string::npos) << written;
        EXPECT_TRUE(json::accept(written)) << written;
    }
    // A single invalid byte inside otherwise plain text becomes one replacement character, and the
    // text around it is kept unchanged.
    JSONTextWriter writer;
    writer.value(json(std::string("Jos\xE9 da Silva")));
    EXPECT_EQ(writer.take(), "\"Jos\xEF\xBF\xBD da Silva\"");
}

}  // namespace
}  // namespace zentro::integrations::testing
