/*
 * Derives the shaft count and the cabin's travel times from live state.
 */
#include "economy/ElevatorModel.h"

#include <algorithm>
#include <cmath>

namespace deadrock {

int32_t ElevatorModel::OpenShaftCount() const {
    const ShaftCountProvider& source = provider_ ? provider_ : fallback_;
    return source ? std::max(0, source()) : 0;
}

double ElevatorModel::TimePerShaft() const {
    return 1.0 / speed_.Value();
}

double ElevatorModel::ReturnTime() const {
    const double time = static_cast<double>(CurrentStop) * TimePerShaft();
    // Stop 0 at speed 0 multiplies 0 by infinity, which is NaN and becomes 0; other stops stay
    // infinite.
    return std::isnan(time) ? 0.0 : time;
}

}  // namespace deadrock
