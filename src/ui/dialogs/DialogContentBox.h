#pragma once

#include "engine/scene/Component.h"

namespace deadrock {

// Marks the part of a dialog that pops in on its own, inside the window. Only its transform is used.
class DialogContentBox : public engine::Component {};

}  // namespace deadrock
