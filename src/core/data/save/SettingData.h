#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace deadrock {

// The player's switches. Every set (also of an unchanged value) calls OnValueChanged, which the data hub
// connects to its settings save.
class SettingData {
public:
    // The largest stored document that is read.
    static constexpr size_t kMaxTextBytes = 64 * 1024;

    std::function<void()> OnValueChanged;  // not stored

    bool HasLikeFanpage() const { return hasLikeFanpage_; }
    bool Sound() const { return sound_; }
    bool Music() const { return music_; }
    bool Notification() const { return notification_; }
    void SetHasLikeFanpage(bool value);
    void SetSound(bool value);
    void SetMusic(bool value);
    void SetNotification(bool value);

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Reads the stored switches without raising OnValueChanged; a missing switch keeps its default.
    static SettingData FromJson(const nlohmann::ordered_json& json);
    // Nothing when the text is not a JSON object.
    static std::optional<SettingData> FromJsonText(std::string_view text);

private:
    void Changed();

    bool hasLikeFanpage_ = false;
    bool sound_ = true;
    bool music_ = true;
    bool notification_ = true;
};

}  // namespace deadrock
