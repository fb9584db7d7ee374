#pragma once

#include <cstdint>

namespace deadrock {

// The tutorial: steps are requested by the screens and completed when the player did what they ask.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual void CompleteStep(int32_t step) = 0;
};

}  // namespace deadrock
