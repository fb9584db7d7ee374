#pragma once

#include <string>

namespace deadrock {

// Effects and music by resource path, honouring the player's sound and music settings.
class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void PlayEffect(const std::string& path) = 0;
    virtual void PlayMusic(const std::string& path) = 0;
};

}  // namespace deadrock
