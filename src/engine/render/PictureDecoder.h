#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

// Turns an encoded picture that came from outside (a download) into a texture of a device. Only PNG and
// JPEG are taken; the size is read from the file's header before anything is decoded, so a small file
// that would unpack into a huge picture is refused. A picture that does not decode, or is larger than
// allowed on either side, gives nothing.
class PictureDecoder {
public:
    // Width and height from a PNG or JPEG header; false for anything else.
    static bool ProbeSize(std::string_view encoded, int& width, int& height);

    static std::shared_ptr<Texture> Decode(RenderDevice& device, std::string_view encoded, int maxSide,
                                           std::string name);
};

}  // namespace engine
