/*
 * Start and frame steps are overridden here with empty bodies.
 */
#include "core/runtime/EmptyUpdateBehaviour.h"

namespace deadrock {

void EmptyUpdateBehaviour::Start() {}

void EmptyUpdateBehaviour::Update() {}

}  // namespace deadrock
