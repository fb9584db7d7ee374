/*
 * Awake hands the stored pixel size to ScreenMetrics before logging, so the logged screen aspect
 * is read after Apply.
 */
#include "core/startup/ScreenMetricsSetup.h"

#include "core/data/ScreenMetrics.h"
#include "engine/io/Log.h"

namespace deadrock {

void ScreenMetricsSetup::Awake() {
    ScreenMetrics::Apply(screenWidth_, screenHeight_);
    engine::LogInfo("GRAPHIC_ASPECT: {}", ScreenMetrics::ReferenceAspect);
    engine::LogInfo("SCREEN_ASPECT: {}", ScreenMetrics::ScreenAspect);
}

}  // namespace deadrock
