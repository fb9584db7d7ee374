/*
 * Creates transporters on the heap, so references handed out stay valid while the list grows.
 */
#include "economy/WarehouseModel.h"

namespace deadrock {

WarehouseTransporter& WarehouseModel::AddTransporter() {
    transporters_.push_back(std::make_unique<WarehouseTransporter>(*this));
    return *transporters_.back();
}

}  // namespace deadrock
