#pragma once

#include <array>
#include <cstdint>

namespace deadrock {

// Fixed design numbers compiled into the game: the barrier after each fifth shaft, the managers' hire
// prices and first hires, and the chance of a chest after a rewarded video.
class BalanceTables {
public:
    BalanceTables() = delete;

    static constexpr int32_t kShaftCount = 30;

    // By the number of shafts c: the barrier's dig time in hours after shaft c, 0 for none.
    static constexpr std::array<int32_t, kShaftCount> BarrierHours{
        0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 6, 0, 0, 0, 0, 24, 0, 0, 0, 0, 72, 0, 0, 0, 0, 120, 0, 0, 0, 0};
    // By the number of shafts c: the cash price of the barrier's dig, 0 for none.
    static constexpr std::array<double, kShaftCount> BarrierCost{0,       0, 0, 0, 0, 2.4e8,   0, 0, 0, 0,
                                                                 1.53e16, 0, 0, 0, 0, 3.68e28, 0, 0, 0, 0,
                                                                 1.76e37, 0, 0, 0, 0, 1.47e53, 0, 0, 0, 0};

    static constexpr std::array<double, 5> ShaftHirePrices{50, 200, 400, 800, 3200};
    static constexpr std::array<double, 5> WarehouseHirePrices{100, 500, 2500, 12500, 100000};
    static constexpr std::array<double, 5> ElevatorHirePrices{100, 500, 2500, 12500, 100000};
    static constexpr std::array<int32_t, 10> FirstShaftHires{21, 27, 25, 24, 29, 21, 22, 27, 24, 28};
    static constexpr std::array<int32_t, 10> FirstElevatorHires{45, 32, 36, 31, 45, 37, 30, 33, 46, 38};
    static constexpr std::array<int32_t, 10> FirstWarehouseHires{1, 9, 6, 2, 12, 6, 10, 8, 9, 0};
    static constexpr std::array<double, 3> AdChestChances{0.5, 0.35, 0.2};

    // Checked reads: 0 outside the table.
    static constexpr int32_t BarrierHoursAt(int32_t shafts) {
        return shafts >= 0 && shafts < kShaftCount ? BarrierHours[static_cast<size_t>(shafts)] : 0;
    }
    static constexpr double BarrierCostAt(int32_t shafts) {
        return shafts >= 0 && shafts < kShaftCount ? BarrierCost[static_cast<size_t>(shafts)] : 0.0;
    }
};

}  // namespace deadrock
