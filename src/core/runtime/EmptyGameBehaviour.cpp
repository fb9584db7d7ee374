/*
 * Holds just the defaulted destructor, adding no behaviour of its own.
 */
#include "core/runtime/EmptyGameBehaviour.h"

namespace deadrock {

EmptyGameBehaviour::~EmptyGameBehaviour() = default;

}  // namespace deadrock
