/*
 * Defines the component's defaulted destructor outside the class; nothing else.
 */
#include "core/runtime/EmptyComponentC.h"

namespace deadrock {

EmptyComponentC::~EmptyComponentC() = default;

}  // namespace deadrock
