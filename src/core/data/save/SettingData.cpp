/*
 * Stores the player's switches, tells a listener about each set, and converts the switches to and
 * from a JSON object. The setters assign first and then call Changed, so a listener that
 * serialises the object sees the new value. Reading fills the fields of a fresh object directly,
 * so no listener is involved.
 */
#include "core/data/save/SettingData.h"

#include "core/data/save/SaveJson.h"

namespace deadrock {

void SettingData::SetHasLikeFanpage(bool value) {
    hasLikeFanpage_ = value;
    Changed();
}

void SettingData::SetSound(bool value) {
    sound_ = value;
    Changed();
}

void SettingData::SetMusic(bool value) {
    music_ = value;
    Changed();
}

void SettingData::SetNotification(bool value) {
    notification_ = value;
    Changed();
}

void SettingData::Changed() {
    // Calling an empty std::function throws, so this test lets a switch be set before a listener
    // is attached.
    if (OnValueChanged) {
        OnValueChanged();
    }
}

nlohmann::ordered_json SettingData::ToJson() const {
    savejson::ObjectBuilder json(4);
    json.Add("HasLikeFanpage", hasLikeFanpage_);
    json.Add("Sound", sound_);
    json.Add("Music", music_);
    json.Add("Notification", notification_);
    return json.Take();
}

std::string SettingData::ToJsonText() const {
    return ToJson().dump();
}

SettingData SettingData::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "SettingData";
    SettingData settings;
    // These keys must match the ones in ToJson; a key renamed on one side only would read back as
    // the default.
    ReadBool(json, "HasLikeFanpage", settings.hasLikeFanpage_, kContext);
    ReadBool(json, "Sound", settings.sound_, kContext);
    ReadBool(json, "Music", settings.music_, kContext);
    ReadBool(json, "Notification", settings.notification_, kContext);
    return settings;
}

std::optional<SettingData> SettingData::FromJsonText(std::string_view text) {
    std::optional<nlohmann::ordered_json> json = savejson::ParseObject(text, kMaxTextBytes);
    if (!json) {
        return std::nullopt;
    }
    return FromJson(*json);
}

}  // namespace deadrock
