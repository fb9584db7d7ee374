#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

class RenderDevice;

// A typeface file and its glyph atlases, one per (pixel size, outline width, bold), made on demand with
// the device's renderer. The device must outlive the font.
class Font {
public:
    static constexpr std::string_view kGameFont = "Fonts/Game";
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 400;

    // The font at a resource path (".ttf" or ".otf"); null, logged, when it is missing or unreadable.
    static std::shared_ptr<Font> Load(RenderDevice& device, std::string_view resourcePath = kGameFont);
    static std::shared_ptr<Font> FromFile(RenderDevice& device, const std::filesystem::path& file);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Sizes are clamped to kMinPixelSize..kMaxPixelSize, outlines to 0..32. Null only when SDL_ttf cannot
    // open the file at that size.
    GlyphAtlas* Atlas(int pixelSize, int outline = 0, bool bold = false);
    const std::filesystem::path& File() const { return file_; }
    int AtlasCount() const { return static_cast<int>(atlases_.size()); }

private:
    Font(RenderDevice& device, std::filesystem::path file);

    RenderDevice& device_;
    std::filesystem::path file_;
    std::map<std::tuple<int, int, bool>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
