/*
 * Defines Start and Update with empty bodies, so neither does anything.
 */
#include "ui/EmptyComponentA.h"

namespace deadrock {

void EmptyComponentA::Start() {}

void EmptyComponentA::Update() {}

}  // namespace deadrock
