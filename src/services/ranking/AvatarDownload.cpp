/*
 * Fetches a picture in two steps. Start hands the address to the downloader and returns a state
 * that the answer fills in later; once its `done` is set, ToTexture decodes the bytes for a render
 * device. A null state means no answer will come, so the caller must not wait for one.
 */
#include "services/ranking/AvatarDownload.h"

#include <utility>

#include "engine/device/ImageDownloader.h"
#include "engine/io/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "services/ServiceDevices.h"

namespace deadrock {

std::shared_ptr<AvatarDownload::State> AvatarDownload::Start(const std::string& address) {
    if (!engine::ImageDownloader::IsAllowedAddress(address)) {
        // A refused address that is merely empty leaves no line in the log.
        if (!address.empty()) {
            engine::LogInfo("avatar address refused (secure web addresses only)");
        }
        return nullptr;
    }
    engine::ImageDownloader* downloader = ServiceDevices::Current().images;
    if (downloader == nullptr) {
        return nullptr;
    }
    auto state = std::make_shared<State>();
    // The lambda holds its own share of the state, so the answer has somewhere to write even after
    // the caller has let go.
    downloader->Download(address, [state](std::optional<std::string> encoded) {
        if (encoded && encoded->size() > engine::ImageDownloader::kMaxBytes) {
            engine::LogInfo("avatar of {} bytes refused", encoded->size());
            encoded.reset();
        }
        // Stored before `done`, so whoever sees the flag finds the final result. An empty
        // `encoded` with `done` set means failure.
        state->encoded = std::move(encoded);
        state->done = true;
    });
    return state;
}

std::shared_ptr<engine::Texture> AvatarDownload::ToTexture(engine::World& world, const State& state,
                                                           const std::string& name) {
    if (!state.encoded) {
        return nullptr;
    }
    // The interface's device comes first; the scene's is asked only if that gives none.
    engine::RenderDevice* device = nullptr;
    if (auto* ui = world.FindSystem<engine::UiSystem>()) {
        device = ui->Device();
    }
    if (device == nullptr) {
        if (auto* scene = world.FindSystem<engine::RenderSystem>()) {
            device = scene->Device();
        }
    }
    if (device == nullptr) {
        return nullptr;
    }
    return engine::PictureDecoder::Decode(*device, *state.encoded, kMaxSide, name);
}

}  // namespace deadrock
