/*
 * Defines the destructor, which does no more than destroy members and bases.
 */
#include "ui/EmptyComponentC.h"

namespace deadrock {

EmptyComponentC::~EmptyComponentC() = default;

}  // namespace deadrock
