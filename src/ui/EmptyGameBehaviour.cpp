/*
 * Defines the destructor as defaulted, with no cleanup code of its own.
 */
#include "ui/EmptyGameBehaviour.h"

namespace deadrock {

EmptyGameBehaviour::~EmptyGameBehaviour() = default;

}  // namespace deadrock
