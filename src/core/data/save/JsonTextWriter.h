#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace deadrock::savejson {

// Writes compact JSON text straight into a string, without building a document tree first: the text is
// the same as the tree's dump() (numbers in the shortest form that reads back exactly, non-finite numbers
// as null, strings escaped the same way), at a fraction of the cost. Bytes that are not UTF-8 become
// U+FFFD instead of failing the save.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view name);
    // A member named by an integer in decimal (the dictionaries' keys).
    void Key(int64_t name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void Double(double value);
    void String(std::string_view value);

private:
    void BeforeValue();
    void AppendEscaped(std::string_view text);

    std::string& out_;
    bool needComma_ = false;
};

}  // namespace deadrock::savejson
