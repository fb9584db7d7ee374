#pragma once

namespace deadrock {

// The production of one area of a mine, in cash per second: its rate now, and the rate it keeps up
// while the player is away (only with a manager).
class ProductionSource {
public:
    virtual ~ProductionSource() = default;

    virtual double IdleRate() const = 0;
    virtual double Rate() const = 0;
};

}  // namespace deadrock
