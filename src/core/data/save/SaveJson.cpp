/*
 * Reads typed fields out of a JSON tree without throwing on a wrong type, and turns maps, lists
 * and keys back into JSON. The readers fetch a member by name, convert it to an optional and store
 * it only on success; a failure goes to LogUnusable. That function also raises the innermost
 * UnusableCount of the current thread, so a caller learns how many values were unusable by keeping
 * a counter alive around the reading. Cuts to a size limit are logged but not counted.
 */
#include "core/data/save/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"

namespace deadrock::savejson {

namespace {

// Short excerpt of a value for the log; a whole document never goes there.
std::string Excerpt(const Json& value) {
    std::string text = value.dump();
    constexpr size_t kMax = 60;
    if (text.size() > kMax) {
        text.resize(kMax);
        text += "...";
    }
    return text;
}

// Accepts a number only when T can hold it exactly: for int32_t, 7 and 7.0 both give 7, while 7.5,
// 2147483648 and the text "7" give nothing.
template <class T>
std::optional<T> AsInteger(const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as uint64_t, because a number above the int64_t maximum
        // would turn negative if it were fetched as signed.
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
            return static_cast<T>(u);
        }
        int64_t i = value.get<int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(i);
    }
    if (value.is_number_float()) {
        // The upper bound is the negated minimum, 2^31 or 2^63, which a double holds exactly and
        // which is itself refused. The int64_t maximum would round up to 2^63 as a double, so a
        // test for d above it would let 2^63 through to the cast.
        double d = value.get<double>();
        // Whole values only; the bounds keep the cast defined (2^63 is not representable in int64).
        if (!std::isfinite(d) || d != std::trunc(d) ||
            d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<T>::min())) {
            return std::nullopt;
        }
        return static_cast<T>(d);
    }
    return std::nullopt;
}

}  // namespace

// The result points into `object`, so it is valid only while that document lives and is not
// changed.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

namespace {

// Shared body of ObjectMember and ArrayMember.
template <class IsKind>
const Json* MemberOfKind(const Json& object, std::string_view name, std::string_view context, IsKind isKind) {
    // Null is treated like a missing member, without a log line or a count, because the savegame
    // writes null for an absent value such as an empty mine list.
    const Json* member = Member(object, name);
    if (member == nullptr || member->is_null()) {
        return nullptr;
    }
    if (!isKind(*member)) {
        LogUnusable(context, name, *member);
        return nullptr;
    }
    return member;
}

}  // namespace

const Json* ObjectMember(const Json& object, std::string_view name, std::string_view context) {
    return MemberOfKind(object, name, context, [](const Json& value) { return value.is_object(); });
}

const Json* ArrayMember(const Json& object, std::string_view name, std::string_view context) {
    return MemberOfKind(object, name, context, [](const Json& value) { return value.is_array(); });
}

namespace {

// Innermost live counter of this thread, the head of a chain linked through outer_; null means
// that unusable values are logged but not counted.
thread_local UnusableCount* currentCount = nullptr;

}  // namespace

// Counters nest like a stack, so they must be destroyed in reverse order of creation and on the
// thread that created them, as local variables are.
UnusableCount::UnusableCount() : outer_(currentCount) {
    currentCount = this;
}

// The total passes outwards only here: an inner counter with 2 and an outer one with 1 leave the
// outer at 3 once the inner is gone.
UnusableCount::~UnusableCount() {
    currentCount = outer_;
    if (outer_ != nullptr) {
        outer_->count_ += count_;
    }
}

void LogOverLimit(std::string_view context, std::string_view name, size_t bound) {
    engine::LogWarning("{}: \"{}\" holds more than {} entries; the rest are dropped", context, name, bound);
}

void LogUnusable(std::string_view context, std::string_view name, const Json& value) {
    // Only the innermost counter is raised; raising the outer ones too would count the value twice
    // when the destructor adds it.
    if (currentCount != nullptr) {
        currentCount->Add();
    }
    engine::LogWarning("{}: member \"{}\" has an unusable value {}; kept its default", context, name,
                       Excerpt(value));
}

std::optional<int32_t> AsInt(const Json& value) {
    return AsInteger<int32_t>(value);
}
std::optional<int64_t> AsLong(const Json& value) {
    return AsInteger<int64_t>(value);
}

// Integer numbers are accepted too, so a stored 5 reads as 5.0.
std::optional<double> AsDouble(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    double d = value.get<double>();
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

namespace {

// Shared body of the scalar readers: null or missing keeps the default silently.
template <class Convert, class T>
void ReadScalar(const Json& object, std::string_view name, T& out, std::string_view context,
                Convert convert) {
    const Json* member = Member(object, name);
    if (member == nullptr || member->is_null()) {
        return;
    }
    if (auto value = convert(*member)) {
        out = *value;
    } else {
        LogUnusable(context, name, *member);
    }
}

}  // namespace

// Numbers are not converted: a stored 0 or 1 is unusable here and leaves `out` as it was.
void ReadBool(const Json& object, std::string_view name, bool& out, std::string_view context) {
    ReadScalar(object, name, out, context, [](const Json& v) {
        return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
    });
}

void ReadInt(const Json& object, std::string_view name, int32_t& out, std::string_view context) {
    ReadScalar(object, name, out, context, AsInt);
}

void ReadLong(const Json& object, std::string_view name, int64_t& out, std::string_view context) {
    ReadScalar(object, name, out, context, AsLong);
}

void ReadDouble(const Json& object, std::string_view name, double& out, std::string_view context) {
    ReadScalar(object, name, out, context, AsDouble);
}

void ReadString(const Json& object, std::string_view name, std::string& out, std::string_view context) {
    ReadScalar(object, name, out, context, [](const Json& v) {
        return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
    });
}

void ReadIntList(const Json& object, std::string_view name, std::vector<int32_t>& out,
                 std::string_view context, size_t maxItems) {
    const Json* member = ArrayMember(object, name, context);
    if (member == nullptr) {
        return;
    }
    // Cleared only once an array is found, so a missing or mistyped member keeps the caller's
    // list.
    out.clear();
    // The reserve is capped as well, so an oversized array claims no memory for items that will be
    // dropped.
    out.reserve(std::min(member->size(), maxItems));
    for (const Json& item : *member) {
        if (out.size() >= maxItems) {
            LogOverLimit(context, name, maxItems);
            break;
        }
        // [5, "x", 7] reads as 5, 0, 7 with one unusable value counted.
        if (auto value = AsInt(item)) {
            out.push_back(*value);
        } else {
            // Keep the positions of the others (a shaft's level is found by its index).
            LogUnusable(context, name, item);
            out.push_back(0);
        }
    }
}

std::string IntKey(int32_t key) {
    return fmt::format("{}", key);
}

std::string RealKey(double key) {
    return fmt::format("{}", Finite(key));
}

// The whole text must be one decimal integer within int32_t: "-3" parses, while "12a", " 12",
// "+12" and "" do not.
std::optional<int32_t> ParseIntKey(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseRealKey(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan"; the finite check refuses them, since a NaN key would
    // break the ordering of the map.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double Finite(double value) {
    return std::isfinite(value) ? value : 0.0;
}

namespace {

// ObjectBuilder appends without looking for duplicates; that works here because map keys are
// unique and IntKey gives each its own text.
template <class V>
Json WriteIntKeyMap(const std::map<int32_t, V>& map) {
    ObjectBuilder json(map.size());
    for (const auto& [key, value] : map) {
        json.Add(IntKey(key), value);
    }
    return json.Take();
}

}  // namespace

Json WriteIntMap(const std::map<int32_t, int32_t>& map) {
    return WriteIntKeyMap(map);
}

Json WriteIntLongMap(const std::map<int32_t, int64_t>& map) {
    return WriteIntKeyMap(map);
}

Json WriteRealLongMap(const std::map<double, int64_t>& map) {
    ObjectBuilder json(map.size());
    for (const auto& [key, value] : map) {
        // A non-finite key is skipped, because RealKey would write it as zero and could repeat the
        // key of a real zero entry.
        if (std::isfinite(key)) {
            json.Add(RealKey(key), value);
        }
    }
    return json.Take();
}

namespace {

template <class K, class V, class ParseKey, class ConvertValue>
void ReadNumberMap(const Json& object, std::string_view name, std::map<K, V>& out, std::string_view context,
                   ParseKey parseKey, ConvertValue convertValue) {
    const Json* member = ObjectMember(object, name, context);
    if (member == nullptr) {
        return;
    }
    out.clear();
    for (const auto& [key, value] : member->items()) {
        // The limit counts entries kept, so skipped ones do not use it up, and exactly 1000 usable
        // entries pass without a log line.
        if (out.size() >= kMaxMapEntries) {
            LogOverLimit(context, name, kMaxMapEntries);
            break;
        }
        auto parsedKey = parseKey(key);
        auto parsedValue = convertValue(value);
        // A null entry is unusable, unlike a null member: {"1": 5, "x": 6, "2": null} leaves only
        // 1 -> 5 and counts two.
        if (!parsedKey || !parsedValue) {
            LogUnusable(context, fmt::format("{}.{}", name, key), value);
            continue;
        }
        // Two spellings of one key, such as "7" and "07", share a slot and the later one wins.
        out[*parsedKey] = *parsedValue;
    }
}

}  // namespace

void ReadIntMap(const Json& object, std::string_view name, std::map<int32_t, int32_t>& out,
                std::string_view context) {
    ReadNumberMap(object, name, out, context, ParseIntKey, AsInt);
}

void ReadIntLongMap(const Json& object, std::string_view name, std::map<int32_t, int64_t>& out,
                    std::string_view context) {
    ReadNumberMap(object, name, out, context, ParseIntKey, AsLong);
}

void ReadRealLongMap(const Json& object, std::string_view name, std::map<double, int64_t>& out,
                     std::string_view context) {
    ReadNumberMap(object, name, out, context, ParseRealKey, AsLong);
}

void WriteIntList(JsonTextWriter& out, const std::vector<int32_t>& list) {
    out.BeginArray();
    for (const int32_t value : list) {
        out.Int(value);
    }
    out.EndArray();
}

void WriteRealKeyMap(JsonTextWriter& out, const std::map<double, int64_t>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
        // Skips the same keys as WriteRealLongMap, so both ways of writing give the same members.
        if (std::isfinite(key)) {
            out.Key(RealKey(key));
            out.Int(value);
        }
    }
    out.EndObject();
}

std::optional<Json> ParseObject(std::string_view text, size_t maxBytes) {
    std::string error;
    std::optional<Json> json = engine::JsonReader::Parse<Json>(text, maxBytes, &error);
    if (!json) {
        // Empty text gives nothing without a log line; other refused text is logged with the
        // parser's reason.
        if (!text.empty()) {
            engine::LogWarning("stored document refused: {}", error);
        }
        return std::nullopt;
    }
    // Valid JSON with another root, such as [1], is turned down here, so callers can look up
    // members by name at once.
    if (!json->is_object()) {
        return std::nullopt;
    }
    return json;
}

}  // namespace deadrock::savejson
