/*
 * Gives the component's start and frame steps empty bodies.
 */
#include "core/runtime/EmptyComponentA.h"

namespace deadrock {

void EmptyComponentA::Start() {}

void EmptyComponentA::Update() {}

}  // namespace deadrock
