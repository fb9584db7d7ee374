// The shared reader of outside JSON: nesting and size are checked before any tree is built.
#include "engine/io/JsonReader.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonReaderTest, RefusesDeepOrLargeTextsAndReadsTheRest) {
    // nested(2, '[', ']') gives "[[]]".
    const auto nested = [](int levels, char open, char close) {
        return std::string(static_cast<size_t>(levels), open) +
               std::string(static_cast<size_t>(levels), close);
    };
    struct Case {
        const char* name;
        std::string text;
        bool reads;
        const char* reason;  // part of the refusal
        // The default of 1,048,576 bytes lets the text of a hundred thousand levels, 200,000 bytes
        // long, pass the size check, so that case is refused for its depth.
        size_t maxBytes = 1 << 20;
    };
    // The size counts the quotes too: 1000 letters make 1002 bytes and are refused, while 998 make
    // exactly 1000 and are read. In the case of brackets inside strings, the escaped quote does
    // not end the string, so the bracket after it is still text.
    const std::vector<Case> cases = {
        {"at the depth limit", nested(JsonReader::kMaxDepth, '[', ']'), true, ""},
        {"one level deeper", nested(JsonReader::kMaxDepth + 1, '[', ']'), false, "nested deeper"},
        {"objects count as levels", "{\"a\":" + nested(JsonReader::kMaxDepth, '[', ']') + "}", false,
         "nested deeper"},
        {"a hundred thousand levels", nested(100'000, '[', ']'), false, "nested deeper"},
        {"brackets inside strings do not count", "[\"" + nested(100, '[', '{') + "\\\"]\"]", true, ""},
        {"unbalanced closing bracket", "]]]" + nested(100, '[', ']'), false, "closing bracket"},
        {"cut text", "{\"a\": [1, 2", false, "not valid JSON"},
        {"over the size", "\"" + std::string(1000, 'x') + "\"", false, "1002 bytes, more than the 1000",
         1000},
        {"at the size", "\"" + std::string(998, 'x') + "\"", true, "", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<nlohmann::ordered_json> json =
            JsonReader::Parse<nlohmann::ordered_json>(c.text, c.maxBytes, &error);
        EXPECT_EQ(json.has_value(), c.reads) << error;
        // Cases that read have an empty reason, which is found in any string, so this checks only
        // the refusals.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
