/*
 * Supplies start and frame steps that do nothing.
 */
#include "core/runtime/EmptyComponentB.h"

namespace deadrock {

void EmptyComponentB::Start() {}

void EmptyComponentB::Update() {}

}  // namespace deadrock
