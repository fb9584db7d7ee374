#pragma once

#include <functional>
#include <vector>

#include "engine/device/ImageDownloader.h"

namespace engine {

// The desktop has no friends source and fetches nothing: every address is refused, on the next Poll (the
// shell calls it once a frame).
class ImageDownloaderDesktop : public ImageDownloader {
public:
    void Download(const std::string& address, Done done) override;
    void Poll();

private:
    std::vector<Done> refused_;
};

}  // namespace engine
