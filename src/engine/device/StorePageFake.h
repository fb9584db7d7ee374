#pragma once

#include "engine/device/StorePage.h"

namespace engine {

// Counts the openings of the store page.
class StorePageFake : public StorePage {
public:
    void Open() override { ++opens_; }
    int Opens() const { return opens_; }

private:
    int opens_ = 0;
};

}  // namespace engine
