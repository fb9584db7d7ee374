#pragma once

namespace deadrock {

// The expeditions: offers, the running expedition and its rewards.
class IExpeditionService {
public:
    virtual ~IExpeditionService() = default;

    // Replaces the savegame's offer list with freshly rolled offers.
    virtual void GenerateOffers() = 0;
};

}  // namespace deadrock
