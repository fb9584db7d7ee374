#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/services/IIdleCashOffer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class World;
}

namespace deadrock {

class AdVideoButton;
class GameButton;

// "Idle Cash Gain": offers the cash a mine earned while the player was away, to collect as it is or
// multiplied after a rewarded video. Each showing pays exactly once: collecting, the close button, the
// dimmed background and a close of every dialog pay the plain amount; a finished video pays it multiplied.
// A close while the dialog's video plays waits for that video: finished pays multiplied, anything else
// plain. Closing by any way but the video leads on to the daily reward when it is due.
class DialogIdleCash : public DialogBase, public IIdleCashOffer {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogIdleCash";
    static constexpr std::string_view kTitle = "Idle Cash Gain";
    static constexpr std::string_view kBackgroundArt = "Images/UI/Cashgain/Background";
    static constexpr std::string_view kBoostedArt = "Images/UI/Cashgain/boosted";
    static constexpr std::string_view kPaySound = "Audios/Effect/tienbay";
    static constexpr int64_t kMaxSeconds = 2'592'000;

    engine::Handle<engine::Text> totalCashLabel;
    engine::Handle<engine::Text> timeLabel;
    engine::Handle<engine::Text> cashIconLabel;
    engine::Handle<engine::Text> chestLabel;
    engine::Handle<engine::Text> bonusLabel;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::GameObject> boostedAnchor;
    engine::Handle<engine::GameObject> totalGroup;
    engine::Handle<GameButton> collectButton;
    engine::Handle<GameButton> videoButton;
    engine::Handle<AdVideoButton> videoAd;
    double totalCash = 0.0;
    float totalGroupHomeX = 0.0f;
    float bonusHomeY = 0.0f;

    void ShowIdleCash(int64_t seconds, double cash, double bonus, std::function<void()> paid) override;
    void Close() override;
    // The video button's reward.
    void CollectWithVideo();
    // The idle-cash video multiplier: 2 x (1 + research bonus / 100); research reads 0 until it exists.
    double VideoMultiplier() const { return 2.0; }
    // A showing not paid yet.
    bool IsOfferOpen() const { return offerOpen_; }

    static void Build(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void Pay(double amount, engine::Handle<engine::GameObject> origin, bool leadOn);
    void OnVideoEnded(bool finished);

    std::function<void()> paid_;
    bool offerOpen_ = false;
    bool closedDuringVideo_ = false;
    bool homesTaken_ = false;
};

}  // namespace deadrock
