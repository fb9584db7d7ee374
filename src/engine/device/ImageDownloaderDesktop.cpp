/*
 * Queues the callback of each request and answers it with nothing at the next Poll.
 */
#include "engine/device/ImageDownloaderDesktop.h"

#include <utility>

#include "engine/io/Log.h"

namespace engine {

void ImageDownloaderDesktop::Download(const std::string& address, Done done) {
    LogDebug("pictures: no download on this device ({})", address);
    if (done) {
        refused_.push_back(std::move(done));
    }
}

void ImageDownloaderDesktop::Poll() {
    // The queue is emptied first, so a callback may call Download again; that request waits for
    // the next Poll.
    std::vector<Done> due = std::move(refused_);
    refused_.clear();
    for (Done& done : due) {
        done(std::nullopt);
    }
}

}  // namespace engine
