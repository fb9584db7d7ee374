/*
 * Turns skeleton JSON into a SkeletonData, or into null and a message naming the place of the
 * problem. LoadResource finds a file and passes it to LoadFile, which reads the text and passes it
 * to Parse, where a short-lived Reader fills the data. The Reader works in dependency order,
 * because later sections name earlier entries by string and store their indices. An index is the
 * size of the target list just before the append, so a list and its name map must be filled
 * together. Failure travels back as false, and the half-filled data is dropped.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/FileIo.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

using Json = nlohmann::json;

// The largest skeleton file that is read; the game's own are below 50 KB.
constexpr size_t kMaxFileBytes = 4 << 20;

// Builds a SkeletonData from a parsed document. Each Read* returns false after recording the first
// problem with the place it was found ("animations.walk.bones.arm.rotate[2]").
class SkeletonJson::Reader {
public:
    // Fills `data`, which must start out empty because the readers append to its lists. After a
    // false result it may hold the sections read so far and must not be used.
    bool Read(const Json& root, SkeletonData& data) {
        if (!root.is_object()) {
            return Fail("", "the document is not a JSON object");
        }
        if (auto it = root.find("name"); it != root.end()) {
            if (!it->is_string()) {
                return Fail("name", "must be a string");
            }
            data.name_ = it->get<std::string>();
        }
        // The order matters: slots look up bones and attachments, skins size their tables by slots
        // and attachments, and animations look up bones, slots and attachments. The && chain stops
        // at the first section that fails, so its message is not overwritten.
        return ReadBones(root, data) && ReadAttachments(root, data) && ReadSlots(root, data) &&
               ReadSkins(root, data) && ReadAnimations(root, data);
    }

    const std::string& Error() const { return error_; }

private:
    // Returns false so that a caller can record and leave in one statement. A later call would
    // overwrite the message, so callers must return at once to keep the first problem.
    bool Fail(const std::string& where, std::string_view what) {
        error_ = where.empty() ? std::string(what) : where + ": " + std::string(what);
        return false;
    }

    // A finite number that fits a float; `fallback` when the member is absent.
    bool Number(const Json& object, const char* key, const std::string& where, float fallback, float& out) {
        auto it = object.find(key);
        if (it == object.end()) {
            out = fallback;
            return true;
        }
        if (!it->is_number()) {
            return Fail(where + "." + key, "must be a number");
        }
        const double value = it->get<double>();
        // Checked as a double, before the cast, because converting a value beyond the float range
        // is undefined. For example 1e39 is a valid double but is refused here, as the largest
        // float is about 3.4e38.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            return Fail(where + "." + key, "must be a finite number");
        }
        out = static_cast<float>(value);
        return true;
    }

    // An absent optional member leaves `out` as the caller initialised it. A required one must be
    // present and not empty, while an optional one may be the empty string.
    bool String(const Json& object, const char* key, const std::string& where, bool required,
                std::string& out) {
        auto it = object.find(key);
        if (it == object.end()) {
            return required ? Fail(where, std::string("needs a \"") + key + "\" string") : true;
        }
        if (!it->is_string()) {
            return Fail(where + "." + key, "must be a string");
        }
        out = it->get<std::string>();
        if (required && out.empty()) {
            return Fail(where + "." + key, "must not be empty");
        }
        return true;
    }

    // An absent member leaves `out` unchanged, so the default of the target field stands. A value
    // that is not a string skips the parsing, leaves `color` empty and ends in the same message as
    // a malformed string.
    bool Color(const Json& object, const char* key, const std::string& where, SkeletonColor& out) {
        auto it = object.find(key);
        if (it == object.end()) {
            return true;
        }
        std::optional<SkeletonColor> color;
        if (it->is_string()) {
            color = SkeletonColor::ParseHex(it->get<std::string>());
        }
        if (!color) {
            return Fail(where + "." + key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        out = *color;
        return true;
    }

    // Optional member that must be an object (or array) when present; null when absent.
    const Json* Member(const Json& object, const char* key, const std::string& where, bool array) {
        auto it = object.find(key);
        if (it == object.end()) {
            // An absent member yields the shared empty object, even where an array is expected, so
            // callers can loop over the result and simply do nothing. Null comes back only after
            // Fail has recorded a wrong type.
            return &empty_;
        }
        if (array ? !it->is_array() : !it->is_object()) {
            Fail(where.empty() ? key : where + "." + key, array ? "must be an array" : "must be an object");
            return nullptr;
        }
        return &*it;
    }

    // An attachment named by a string, or none by null.
    bool AttachmentRef(const Json& value, const std::string& where, const SkeletonData& data, int& out) {
        // Null is a deliberate choice of no attachment and gives -1 with success. An unknown name
        // also sets `out` to -1 but fails, so callers must test the result rather than the index.
        if (value.is_null()) {
            out = -1;
            return true;
        }
        if (!value.is_string()) {
            return Fail(where, "must be an attachment name or null");
        }
        const std::string name = value.get<std::string>();
        out = data.FindAttachment(name);
        return out >= 0 ? true : Fail(where, "unknown attachment \"" + name + "\"");
    }

    bool ReadBones(const Json& root, SkeletonData& data) {
        // Bones are the one section that must be present and hold something; the others go through
        // Member and may be left out.
        auto it = root.find("bones");
        if (it == root.end() || !it->is_array() || it->empty()) {
            return Fail("bones", "needs a non-empty array of bones");
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            const std::string where = "bones[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                return Fail(where, "must be an object");
            }
            BoneData bone;
            std::string parent;
            if (!String(entry, "name", where, true, bone.name) ||
                !String(entry, "parent", where, false, parent) ||
                !Number(entry, "x", where, 0.0f, bone.setup.x) ||
                !Number(entry, "y", where, 0.0f, bone.setup.y) ||
                !Number(entry, "rotation", where, 0.0f, bone.setup.rotation) ||
                !Number(entry, "scaleX", where, 1.0f, bone.setup.scaleX) ||
                !Number(entry, "scaleY", where, 1.0f, bone.setup.scaleY)) {
                return false;
            }
            // Unlike attachments or skins, whose names are the keys of a JSON object, bones come
            // from an array, so nothing else stops a name from appearing twice. The index keeps
            // one entry per name, and a second bone would be out of reach by name.
            if (data.FindBone(bone.name) >= 0) {
                return Fail(where, "a second bone named \"" + bone.name + "\"");
            }
            if (!parent.empty()) {
                // The index holds just the bones before this one, so a parent always has a smaller
                // index than its child and cycles cannot form. With "hip" first and "leg" second,
                // "leg" gets parent 0; swapped, or with a bone naming itself, the lookup gives -1
                // and fails. An empty or absent parent makes a root.
                bone.parent = data.FindBone(parent);
                if (bone.parent < 0) {
                    return Fail(where, "parent \"" + parent + "\" is not a bone listed before it");
                }
            }
            // The name is copied into the index before the bone is moved away on the next line,
            // and the size is taken before the append, so it equals the position of the new bone.
            data.boneIndex_.emplace(bone.name, static_cast<int>(data.bones_.size()));
            data.bones_.push_back(std::move(bone));
        }
        return true;
    }

    bool ReadAttachments(const Json& root, SkeletonData& data) {
        const Json* attachments = Member(root, "attachments", "", false);
        if (!attachments) {
            return false;
        }
        // The library's default object type iterates in sorted key order, so attachment indices
        // follow the names and not the order in the file. Adding an attachment can shift the
        // indices of others; refer to them by name outside the loaded data.
        for (const auto& [name, entry] : attachments->items()) {
            const std::string where = "attachments." + name;
            if (!entry.is_object()) {
                return Fail(where, "must be an object");
            }
            AttachmentData attachment;
            attachment.name = name;
            if (!String(entry, "image", where, false, attachment.image) ||
                !String(entry, "atlas", where, false, attachment.atlas) ||
                !String(entry, "region", where, false, attachment.region) ||
                !Number(entry, "x", where, 0.0f, attachment.x) ||
                !Number(entry, "y", where, 0.0f, attachment.y) ||
                !Number(entry, "rotation", where, 0.0f, attachment.rotation) ||
                !Number(entry, "scaleX", where, 1.0f, attachment.scaleX) ||
                !Number(entry, "scaleY", where, 1.0f, attachment.scaleY) ||
                !Number(entry, "width", where, 0.0f, attachment.width) ||
                !Number(entry, "height", where, 0.0f, attachment.height)) {
                return false;
            }
            const bool fromAtlas = !attachment.atlas.empty() || !attachment.region.empty();
            // Exactly one source is allowed. With neither given this compares true with true, with
            // both given false with false, and both cases fail. An image alone gives false against
            // true and passes. Either atlas member counts as an atlas source here; the next check
            // demands its partner.
            if (attachment.image.empty() == !fromAtlas) {
                return Fail(where, "needs either \"image\" or \"atlas\" with \"region\"");
            }
            if (fromAtlas && (attachment.atlas.empty() || attachment.region.empty())) {
                return Fail(where, "an atlas attachment needs both \"atlas\" and \"region\"");
            }
            // Width and height fall back to 0 above, so this also catches an attachment that
            // leaves them out.
            if (!(attachment.width > 0.0f) || !(attachment.height > 0.0f)) {
                return Fail(where, "needs a positive \"width\" and \"height\"");
            }
            data.attachmentIndex_.emplace(name, static_cast<int>(data.attachments_.size()));
            data.attachments_.push_back(std::move(attachment));
        }
        return true;
    }

    // The section may be absent, which gives a skeleton without slots. Array order is kept,
    // because the position in the list is the drawing order.
    bool ReadSlots(const Json& root, SkeletonData& data) {
        const Json* slots = Member(root, "slots", "", true);
        if (!slots) {
            return false;
        }
        for (size_t i = 0; i < slots->size(); ++i) {
            const Json& entry = (*slots)[i];
            const std::string where = "slots[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                return Fail(where, "must be an object");
            }
            SlotData slot;
            std::string bone;
            if (!String(entry, "name", where, true, slot.name) || !String(entry, "bone", where, true, bone) ||
                !Color(entry, "color", where, slot.color)) {
                return false;
            }
            // Timelines and skins address slots by name, so a repeated name would be ambiguous.
            if (data.FindSlot(slot.name) >= 0) {
                return Fail(where, "a second slot named \"" + slot.name + "\"");
            }
            slot.bone = data.FindBone(bone);
            if (slot.bone < 0) {
                return Fail(where + ".bone", "unknown bone \"" + bone + "\"");
            }
            // Leaving the member out and writing null both end in -1, an empty slot in the setup
            // pose. Here a name must already be an attachment, which is why attachments are read
            // before slots.
            if (auto a = entry.find("attachment"); a != entry.end()) {
                if (!AttachmentRef(*a, where + ".attachment", data, slot.attachment)) {
                    return false;
                }
            }
            data.slotIndex_.emplace(slot.name, static_cast<int>(data.slots_.size()));
            data.slots_.push_back(std::move(slot));
        }
        return true;
    }

    // Fills one skin, whose tables get an entry for every slot and every attachment, so the
    // indices found below are always in range. Entries the document does not mention keep the
    // neutral values kKeepSetup and -1.
    bool ReadSkin(const std::string& name, const Json& entry, SkeletonData& data, SkinData& skin) {
        const std::string where = "skins." + name;
        if (!entry.is_object()) {
            return Fail(where, "must be an object");
        }
        skin.name = name;
        skin.slotAttachments.assign(data.slots_.size(), SkinData::kKeepSetup);
        skin.replacements.assign(data.attachments_.size(), -1);
        if (!Color(entry, "tint", where, skin.tint)) {
            return false;
        }
        const Json* slots = Member(entry, "slots", where, false);
        // Skipped when the first lookup failed, so that its message is not overwritten by a second
        // one.
        const Json* replace = slots ? Member(entry, "replace", where, false) : nullptr;
        if (!slots || !replace) {
            return false;
        }
        for (const auto& [slotName, value] : slots->items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                return Fail(where + ".slots", "unknown slot \"" + slotName + "\"");
            }
            // Null stores -1, which empties the slot in this skin. That differs from leaving the
            // slot out, which keeps kKeepSetup (-2) and so the attachment of the setup pose.
            if (!AttachmentRef(value, where + ".slots." + slotName, data, skin.slotAttachments[slot])) {
                return false;
            }
        }
        for (const auto& [from, value] : replace->items()) {
            const int original = data.FindAttachment(from);
            if (original < 0) {
                return Fail(where + ".replace", "unknown attachment \"" + from + "\"");
            }
            int replacement = -1;
            if (!AttachmentRef(value, where + ".replace." + from, data, replacement)) {
                return false;
            }
            // In this table -1 already means that the original is kept, so a null could not
            // express hiding the attachment and is refused.
            if (replacement < 0) {
                return Fail(where + ".replace." + from, "must name an attachment");
            }
            // With attachments "cap" (0) and "helmet" (1), a \"replace\" of "cap" by "helmet"
            // turns the table from [-1, -1] into [1, -1].
            skin.replacements[original] = replacement;
        }
        return true;
    }

    bool ReadSkins(const Json& root, SkeletonData& data) {
        const Json* skins = Member(root, "skins", "", false);
        if (!skins) {
            return false;
        }
        // Skin 0 is always "default", written or not.
        SkinData fallback;
        // The neutral tables are needed even if the document has no \"default\" entry, because
        // skin 0 must have the same table sizes as the rest.
        fallback.name = "default";
        fallback.slotAttachments.assign(data.slots_.size(), SkinData::kKeepSetup);
        fallback.replacements.assign(data.attachments_.size(), -1);
        data.skins_.push_back(std::move(fallback));
        data.skinIndex_.emplace("default", 0);
        for (const auto& [name, entry] : skins->items()) {
            if (name == "default") {
                // Reads over the skin already in the list instead of adding a second one. The
                // reference stays valid because ReadSkin does not append to the skin list. A skin
                // named "armor" sorts before "default" but still gets index 1.
                if (!ReadSkin(name, entry, data, data.skins_[0])) {
                    return false;
                }
                continue;
            }
            SkinData skin;
            if (!ReadSkin(name, entry, data, skin)) {
                return false;
            }
            data.skinIndex_.emplace(name, static_cast<int>(data.skins_.size()));
            data.skins_.push_back(std::move(skin));
        }
        return true;
    }

    // A missing curve means linear. Values of other kinds, and arrays that fail a check, fall
    // through to the one message at the end.
    bool Curve(const Json& key, const std::string& where, SkeletonCurve& out) {
        auto it = key.find("curve");
        if (it == key.end() || (it->is_string() && it->get<std::string>() == "linear")) {
            out = SkeletonCurve::Linear();
            return true;
        }
        if (it->is_string() && it->get<std::string>() == "stepped") {
            out = SkeletonCurve::Stepped();
            return true;
        }
        // The size and the number checks come before the get calls below, which would throw on a
        // string, for instance. The bound on the magnitude also keeps the conversion to float in
        // range.
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) {
                return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) < 1e6;
            })) {
            const float x1 = (*it)[0].get<float>();
            const float x2 = (*it)[2].get<float>();
            // Only the x values are limited. SkeletonCurve::Apply solves for x and relies on it
            // rising steadily from 0 to 1, while y may leave 0..1 to overshoot: [0.3, 1.5, 0.6, 1]
            // is accepted, [1.2, 0, 0.6, 1] is not.
            if (x1 >= 0.0f && x1 <= 1.0f && x2 >= 0.0f && x2 <= 1.0f) {
                out = SkeletonCurve::Bezier(x1, (*it)[1].get<float>(), x2, (*it)[3].get<float>());
                return true;
            }
        }
        return Fail(where + ".curve",
                    "must be \"linear\", \"stepped\" or [x1, y1, x2, y2] with x1 and x2 in 0..1");
    }

    // Reads the array of keys under `key`, checking that times are finite, not negative and in order.
    template <class Key, class ReadValue>
    bool Keys(const Json& timeline, const char* key, const std::string& where, float& maxTime,
              std::vector<Key>& out, ReadValue&& readValue) {
        const std::string path = where + "." + key;
        // `key` must exist in `timeline`, because indexing a const JSON object does not add a
        // missing member and is undefined without it. The callers meet this by passing a name they
        // have just met while iterating over the same object.
        const Json& keys = timeline[key];
        if (!keys.is_array() || keys.empty()) {
            return Fail(path, "must be a non-empty array of keys");
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const Json& entry = keys[i];
            if (!entry.is_object()) {
                return Fail(at, "must be an object");
            }
            Key k;
            // An absent time counts as 0, so the first key usually needs none; on a later key it
            // passes only if the keys before it are at 0 too. `readValue` fills the parts that
            // differ between key types.
            if (!Number(entry, "time", at, 0.0f, k.time) || !readValue(entry, at, k)) {
                return false;
            }
            if (k.time < 0.0f) {
                return Fail(at + ".time", "must not be negative");
            }
            // Equal times are accepted: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at the third
            // key. The keys are not sorted here, so their order in the file is the order that is
            // stored.
            if (!out.empty() && k.time < out.back().time) {
                return Fail(at + ".time", "keys must be in time order");
            }
            // Shared by the timelines and events of one animation, whose default duration is the
            // largest time seen.
            maxTime = std::max(maxTime, k.time);
            out.push_back(std::move(k));
        }
        return true;
    }

    // Appends one timeline for each type under each bone, so a bone with both "rotate" and "scale"
    // gives two entries. `maxTime` is only ever raised.
    bool ReadBoneTimelines(const Json& bones, const std::string& where, const SkeletonData& data,
                           SkeletonClip& clip, float& maxTime) {
        static constexpr std::pair<const char*, BoneTimelineType> kTypes[] = {
            {"rotate", BoneTimelineType::Rotate},
            {"translate", BoneTimelineType::Translate},
            {"scale", BoneTimelineType::Scale},
        };
        for (const auto& [boneName, entry] : bones.items()) {
            const std::string at = where + ".bones." + boneName;
            const int bone = data.FindBone(boneName);
            if (bone < 0) {
                return Fail(where + ".bones", "unknown bone \"" + boneName + "\"");
            }
            if (!entry.is_object()) {
                return Fail(at, "must be an object");
            }
            for (const auto& [typeName, value] : entry.items()) {
                auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                         [&name = typeName](const auto& t) { return name == t.first; });
                if (type == std::end(kTypes)) {
                    return Fail(at, "unknown timeline \"" + typeName + "\" (rotate, translate or scale)");
                }
                BoneTimeline timeline;
                timeline.bone = bone;
                timeline.type = type->second;
                // The neutral value of a coordinate left out: scale multiplies the setup, so it
                // needs 1, and translation adds to it, so it needs 0. A scale key with just "x": 2
                // becomes (2, 1); with 0 as the fallback the bone would collapse in height.
                const float fallback = timeline.type == BoneTimelineType::Scale ? 1.0f : 0.0f;
                const bool rotate = timeline.type == BoneTimelineType::Rotate;
                if (!Keys(entry, type->first, at, maxTime, timeline.keys,
                          [&](const Json& k, const std::string& kAt, BoneKey& key) {
                              if (rotate) {
                                  // The angle is kept in x, as BoneKey expects for rotation, and y
                                  // stays 0.
                                  return Number(k, "angle", kAt, 0.0f, key.x) && Curve(k, kAt, key.curve);
                              }
                              return Number(k, "x", kAt, fallback, key.x) &&
                                     Number(k, "y", kAt, fallback, key.y) && Curve(k, kAt, key.curve);
                          })) {
                    return false;
                }
                clip.boneTimelines_.push_back(std::move(timeline));
            }
        }
        return true;
    }

    // Each slot may have an attachment timeline, a colour timeline or both. The flags in
    // `attachmentKeyed_` must have been sized to the slot count before this runs.
    bool ReadSlotTimelines(const Json& slots, const std::string& where, const SkeletonData& data,
                           SkeletonClip& clip, float& maxTime) {
        for (const auto& [slotName, entry] : slots.items()) {
            const std::string at = where + ".slots." + slotName;
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                return Fail(where + ".slots", "unknown slot \"" + slotName + "\"");
            }
            if (!entry.is_object()) {
                return Fail(at, "must be an object");
            }
            for (const auto& [typeName, value] : entry.items()) {
                if (typeName == "attachment") {
                    SlotAttachmentTimeline timeline;
                    timeline.slot = slot;
                    if (!Keys(entry, "attachment", at, maxTime, timeline.keys,
                              [&](const Json& k, const std::string& kAt, SlotAttachmentKey& key) {
                                  auto name = k.find("name");
                                  // Unlike the time, the name has no default. Null hides the slot
                                  // from this key on, and a forgotten name should not do the same
                                  // unnoticed.
                                  if (name == k.end()) {
                                      return Fail(kAt, "needs \"name\" (an attachment or null)");
                                  }
                                  return AttachmentRef(*name, kAt + ".name", data, key.attachment);
                              })) {
                        return false;
                    }
                    // Makes KeysAttachment answer true for this slot. It is set only once the keys
                    // have been read, together with the timeline it stands for.
                    clip.attachmentKeyed_[slot] = 1;
                    clip.attachmentTimelines_.push_back(std::move(timeline));
                } else if (typeName == "color") {
                    SlotColorTimeline timeline;
                    timeline.slot = slot;
                    if (!Keys(entry, "color", at, maxTime, timeline.keys,
                              [&](const Json& k, const std::string& kAt, SlotColorKey& key) {
                                  // Color accepts an absent member and would leave the default
                                  // colour in the key, so presence is tested first.
                                  if (!k.contains("color")) {
                                      return Fail(kAt, "needs \"color\"");
                                  }
                                  return Color(k, "color", kAt, key.color) && Curve(k, kAt, key.curve);
                              })) {
                        return false;
                    }
                    clip.colorTimelines_.push_back(std::move(timeline));
                } else {
                    return Fail(at, "unknown timeline \"" + typeName + "\" (attachment or color)");
                }
            }
        }
        return true;
    }

    // Events may be listed in any order, unlike timeline keys, because they are sorted once all
    // are read.
    bool ReadEvents(const Json& events, const std::string& where, SkeletonClip& clip, float& maxTime) {
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = where + ".events[" + std::to_string(i) + "]";
            const Json& entry = events[i];
            if (!entry.is_object()) {
                return Fail(at, "must be an object");
            }
            SkeletonEvent event;
            if (!Number(entry, "time", at, 0.0f, event.time) ||
                !String(entry, "name", at, true, event.name) ||
                !Number(entry, "float", at, 0.0f, event.floatValue) ||
                !String(entry, "string", at, false, event.stringValue)) {
                return false;
            }
            if (event.time < 0.0f) {
                return Fail(at + ".time", "must not be negative");
            }
            if (auto it = entry.find("int"); it != entry.end()) {
                // The value is compared in 64 bits before it is narrowed: 2147483648 is refused
                // rather than wrapped to a negative number. A number written as 3.0 is refused
                // too, since the library stores it as floating point.
                if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                    it->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
                    return Fail(at + ".int", "must be a 32-bit integer");
                }
                event.intValue = static_cast<int32_t>(it->get<int64_t>());
            }
            maxTime = std::max(maxTime, event.time);
            clip.events_.push_back(std::move(event));
        }
        // The sort is stable, so events at the same time keep their order in the file. Written as
        // b at 0.5, a at 0.2 and c at 0.5, they end up as a, b, c.
        std::stable_sort(clip.events_.begin(), clip.events_.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        return true;
    }

    bool ReadAnimations(const Json& root, SkeletonData& data) {
        const Json* animations = Member(root, "animations", "", false);
        if (!animations) {
            return false;
        }
        for (const auto& [name, entry] : animations->items()) {
            const std::string where = "animations." + name;
            if (!entry.is_object()) {
                return Fail(where, "must be an object");
            }
            SkeletonClip clip;
            clip.name_ = name;
            // Must come before ReadSlotTimelines, which writes into these flags by slot index
            // without growing them.
            clip.attachmentKeyed_.assign(data.slots_.size(), 0);
            float maxTime = 0.0f;
            const Json* bones = Member(entry, "bones", where, false);
            const Json* slots = bones ? Member(entry, "slots", where, false) : nullptr;
            const Json* events = slots ? Member(entry, "events", where, true) : nullptr;
            // A null from any of the three lookups carries through the chain to `events`, so this
            // one test guards the dereferences of `bones` and `slots` as well. The duration below
            // is read after these calls because they determine its default.
            if (!events || !ReadBoneTimelines(*bones, where, data, clip, maxTime) ||
                !ReadSlotTimelines(*slots, where, data, clip, maxTime) ||
                !ReadEvents(*events, where, clip, maxTime)) {
                return false;
            }
            // Without a "duration" the clip ends at its last key or event: keys up to 1.2 and an
            // event at 1.5 give 1.5. A clip with neither gets 0.
            if (!Number(entry, "duration", where, maxTime, clip.duration_)) {
                return false;
            }
            if (clip.duration_ < 0.0f) {
                return Fail(where + ".duration", "must not be negative");
            }
            data.animationIndex_.emplace(name, static_cast<int>(data.animations_.size()));
            data.animations_.push_back(std::move(clip));
        }
        return true;
    }

    // Member hands out pointers to this object, so they are valid only as long as the Reader
    // lives.
    const Json empty_ = Json::object();
    std::string error_;
};

// Returns the skeleton, or null after logging the reason and, if `error` is given, storing it
// there. `sourceName` only labels the message. On success `error` is not touched, so callers
// should judge by the returned pointer.
std::shared_ptr<const SkeletonData> SkeletonJson::Parse(std::string_view text, std::string_view sourceName,
                                                        std::string* error) {
    std::string message;
    auto data = std::make_shared<SkeletonData>();
    // The parser reports where the text stops being JSON; too large or too deep a text is refused first.
    if (std::optional<Json> root = JsonReader::Parse<Json>(text, kMaxFileBytes, &message)) {
        // The readers check types before converting values; an exception the library still throws
        // becomes an ordinary error message here instead of leaving the function.
        try {
            Reader reader;
            if (!reader.Read(*root, *data)) {
                message = reader.Error();
            }
        } catch (const Json::exception& e) {
            message = std::string("not a skeleton (") + e.what() + ")";
        }
    }
    // The message doubles as the status: it stays empty unless parsing, reading or a caught
    // exception has set it. New failure paths above must therefore set a text that is not empty.
    if (message.empty()) {
        return data;
    }
    message = fmt::format("{}: {}", sourceName, message);
    LogError("skeleton {}", message);
    // Done after logging, because the move leaves `message` without a usable text.
    if (error) {
        *error = std::move(message);
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonJson::LoadFile(const std::filesystem::path& file,
                                                           std::string* error) {
    // An empty optional means the file could not be read. A file that is merely empty has a text
    // and goes on to Parse.
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        std::string message = fmt::format("{}: cannot be read", file.string());
        LogError("skeleton {}", message);
        if (error) {
            *error = std::move(message);
        }
        return nullptr;
    }
    // The temporary path string lives until the call has returned, so Parse may use it as a view.
    return Parse(*text, file.string(), error);
}

std::shared_ptr<const SkeletonData> SkeletonJson::LoadResource(std::string_view resourcePath,
                                                               std::string* error) {
    // Failure to find the resource is reported here under the resource path; later problems are
    // reported under the path of the file found.
    const std::optional<std::filesystem::path> file = Resources::Find(resourcePath, {".json"});
    if (!file) {
        std::string message = fmt::format("{}: no such skeleton resource", resourcePath);
        LogError("skeleton {}", message);
        if (error) {
            *error = std::move(message);
        }
        return nullptr;
    }
    return LoadFile(*file, error);
}

}  // namespace engine
