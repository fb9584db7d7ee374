/*
 * Stores a barrier's dig time and price for its getters to return, then switches its object off
 * and logs both values.
 */
#include "mine/hooks/MileStoneBarrier.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"

namespace deadrock {

void MileStoneBarrier::Configure(int32_t hours, double cashCost) {
    hours_ = hours;
    cost_ = cashCost;
    configured_ = true;
    GetGameObject().SetActive(false);
    engine::LogInfo("barrier of {} h for {} cash: not built yet, the tier stays closed", hours, cashCost);
}

}  // namespace deadrock
