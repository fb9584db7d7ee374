/*
 * Holds one set of device services for the whole program, default-constructed until Install copies
 * another over it.
 */
#include "services/ServiceDevices.h"

namespace deadrock {

namespace {

engine::DeviceServices& Slot() {
    static engine::DeviceServices devices;
    return devices;
}

}  // namespace

void ServiceDevices::Install(const engine::DeviceServices& devices) {
    Slot() = devices;
}

const engine::DeviceServices& ServiceDevices::Current() {
    return Slot();
}

}  // namespace deadrock
