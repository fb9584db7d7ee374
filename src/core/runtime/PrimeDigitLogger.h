#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace deadrock {

// A diagnostic: when it starts, logs one line each the two-digit numbers whose digits are all prime
// (2, 3, 5 or 7), in increasing order.
class PrimeDigitLogger : public engine::Component {
public:
    static std::vector<int> Numbers();

protected:
    void Start() override;
};

}  // namespace deadrock
