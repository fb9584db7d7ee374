#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/controller/GameBehaviour.h"
#include "engine/scene/Handle.h"
#include "services/ranking/AvatarImageLoader.h"

namespace deadrock {

// Holds the friends' pictures placed in the mine and beside the world map's pins, by a key of the feeder's
// choosing. Nothing places them yet.
class MapFriendAvatars : public GameBehaviour {
public:
    using Avatars = std::map<int32_t, std::vector<engine::Handle<AvatarImageLoader>>>;

    Avatars mineAvatars;
    Avatars mapAvatars;
};

}  // namespace deadrock
