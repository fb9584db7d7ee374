#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/save/JsonTextWriter.h"

// Tolerant reading and safe writing of the stored documents. Reading never throws: a missing member
// keeps the caller's default, a null number reads as the default, and a member of the wrong type keeps
// the default and is logged. Writing never produces null, NaN or infinity for a number.
namespace deadrock::savejson {

using Json = nlohmann::ordered_json;

// Builds an object member by member in the given order. Members are appended without the search that
// ordered_json's operator[] does, which keeps saving fast.
class ObjectBuilder {
public:
    explicit ObjectBuilder(size_t members) : json_(Json::object()) { Members().reserve(members); }
    template <class T>
    void Add(std::string name, T&& value) {
        Members().emplace_back(std::move(name), Json(std::forward<T>(value)));
    }
    Json Take() { return std::move(json_); }

private:
    Json::object_t& Members() { return json_.get_ref<Json::object_t&>(); }
    Json json_;
};

// The member of an object, or nullptr when the value is no object or lacks it.
const Json* Member(const Json& object, std::string_view name);
// The member when it is an object (an array); nullptr when it is missing or null, and also when it is of
// another kind, which is logged with `context`.
const Json* ObjectMember(const Json& object, std::string_view name, std::string_view context);
const Json* ArrayMember(const Json& object, std::string_view name, std::string_view context);

// The most entries a stored dictionary keeps when it is read: more than any table of the game holds. A
// longer one is cut while reading, before the records are built.
inline constexpr size_t kMaxMapEntries = 1000;
// The same for a list whose reader gives no tighter bound.
inline constexpr size_t kMaxListItems = 1000;
// Logs a list or dictionary cut to its bound while reading (the cut alone does not make the document
// damaged).
void LogOverLimit(std::string_view context, std::string_view name, size_t bound);

// Each Read* leaves `out` untouched when the member is missing or null, or has an unusable value (logged
// with `context`). Integers accept whole-valued floating-point numbers within range.
void ReadBool(const Json& object, std::string_view name, bool& out, std::string_view context);
void ReadInt(const Json& object, std::string_view name, int32_t& out, std::string_view context);
void ReadLong(const Json& object, std::string_view name, int64_t& out, std::string_view context);
void ReadDouble(const Json& object, std::string_view name, double& out, std::string_view context);
void ReadString(const Json& object, std::string_view name, std::string& out, std::string_view context);
// At most maxItems are read; the rest are dropped with a log line.
void ReadIntList(const Json& object, std::string_view name, std::vector<int32_t>& out,
                 std::string_view context, size_t maxItems = kMaxListItems);

// Value conversions used by the readers above and by dictionary readers; nothing when unusable.
std::optional<int32_t> AsInt(const Json& value);
std::optional<int64_t> AsLong(const Json& value);
std::optional<double> AsDouble(const Json& value);

// Dictionary keys: integers in decimal, real numbers (boost factors) as their shortest decimal text.
std::string IntKey(int32_t key);
std::string RealKey(double key);
std::optional<int32_t> ParseIntKey(std::string_view text);
std::optional<double> ParseRealKey(std::string_view text);

// A number for writing: non-finite values become 0 so that the document stays readable.
double Finite(double value);

// Dictionaries of numbers, with integer or real keys. Entries with an unusable key or value are skipped
// and logged; a missing or null member leaves `out` untouched.
Json WriteIntMap(const std::map<int32_t, int32_t>& map);
Json WriteIntLongMap(const std::map<int32_t, int64_t>& map);
Json WriteRealLongMap(const std::map<double, int64_t>& map);
void ReadIntMap(const Json& object, std::string_view name, std::map<int32_t, int32_t>& out,
                std::string_view context);
void ReadIntLongMap(const Json& object, std::string_view name, std::map<int32_t, int64_t>& out,
                    std::string_view context);
void ReadRealLongMap(const Json& object, std::string_view name, std::map<double, int64_t>& out,
                     std::string_view context);

// Logs a member that could not be used (kept at its default) and counts it for the UnusableCount
// around the reading.
void LogUnusable(std::string_view context, std::string_view name, const Json& value);

// Counts the members found unusable on this thread while it lives: a document with any is damaged.
class UnusableCount {
public:
    UnusableCount();
    ~UnusableCount();
    UnusableCount(const UnusableCount&) = delete;
    UnusableCount& operator=(const UnusableCount&) = delete;
    int Count() const { return count_; }
    void Add() { ++count_; }

private:
    UnusableCount* outer_;
    int count_ = 0;
};

// Parses a document of at most maxBytes (and the shared nesting limit) without throwing; nothing when the
// text is refused or is no JSON object.
std::optional<Json> ParseObject(std::string_view text, size_t maxBytes);

// Reads a dictionary of records keyed by integers; `readValue` builds one record from its JSON.
template <class T, class ReadValue>
void ReadIntRecordMap(const Json& object, std::string_view name, std::map<int32_t, T>& out,
                      std::string_view context, ReadValue readValue) {
    const Json* member = ObjectMember(object, name, context);
    if (member == nullptr) {
        return;
    }
    out.clear();
    for (const auto& [key, value] : member->items()) {
        if (out.size() >= kMaxMapEntries) {
            LogOverLimit(context, name, kMaxMapEntries);
            break;
        }
        std::optional<int32_t> id = ParseIntKey(key);
        if (!id || !value.is_object()) {
            LogUnusable(context, key, value);
            continue;
        }
        out[*id] = readValue(value);
    }
}

// Writes records (types with ToJson) keyed by integers.
template <class T>
Json WriteIntRecordMap(const std::map<int32_t, T>& map) {
    ObjectBuilder json(map.size());
    for (const auto& [key, record] : map) {
        json.Add(IntKey(key), record.ToJson());
    }
    return json.Take();
}

// Writes a list of records (types with ToJson) in order.
template <class T>
Json WriteRecordList(const std::vector<T>& list) {
    Json json = Json::array();
    json.get_ref<Json::array_t&>().reserve(list.size());
    for (const T& record : list) {
        json.push_back(record.ToJson());
    }
    return json;
}

// Direct text writing of the same shapes as the Write* above.
void WriteIntList(JsonTextWriter& out, const std::vector<int32_t>& list);

template <class V>
void WriteIntKeyMap(JsonTextWriter& out, const std::map<int32_t, V>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
        out.Key(static_cast<int64_t>(key));
        out.Int(value);
    }
    out.EndObject();
}

void WriteRealKeyMap(JsonTextWriter& out, const std::map<double, int64_t>& map);

template <class T>
void WriteIntRecordMap(JsonTextWriter& out, const std::map<int32_t, T>& map) {
    out.BeginObject();
    for (const auto& [key, record] : map) {
        out.Key(static_cast<int64_t>(key));
        record.WriteJson(out);
    }
    out.EndObject();
}

template <class T>
void WriteRecordList(JsonTextWriter& out, const std::vector<T>& list) {
    out.BeginArray();
    for (const T& record : list) {
        record.WriteJson(out);
    }
    out.EndArray();
}

}  // namespace deadrock::savejson
