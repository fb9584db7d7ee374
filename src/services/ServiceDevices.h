#pragma once

#include "engine/device/DeviceServices.h"

namespace deadrock {

// The device services the social and device features use (store page, game services, pictures), handed
// in once by the app; tests install their doubles. Members may be missing: the features then only log.
class ServiceDevices {
public:
    static void Install(const engine::DeviceServices& devices);
    static void Uninstall() { Install(engine::DeviceServices{}); }
    static const engine::DeviceServices& Current();
};

}  // namespace deadrock
