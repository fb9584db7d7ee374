// Packs the rich-text sprite sheets listed in a manifest from the rasterised PNGs of a resources folder:
//   atlas_packer <manifest> <resources-dir>
// writes <resources-dir>/Atlases/<sheet>.png and <sheet>.json for every sheet of the manifest.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ShelfPacker.h"

namespace {

namespace fs = std::filesystem;

// Clear pixels around each image, passed to PackShelves. A lone 16x16 image needs 2 + 16 + 2 = 20
// columns, so it lands at (2, 2) on a sheet 32 wide and 20 high.
constexpr int32_t kPadding = 2;

struct Entry {
    std::string name;
    std::string image;
};

struct Sheet {
    std::string name;
    std::vector<Entry> entries;
};

// Carriage returns count as blanks, so a manifest with Windows line ends parses the same. Text
// made only of blanks gives an empty string.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ReadManifest(const fs::path& path, std::vector<Sheet>& sheets) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "atlas: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            sheets.push_back({Trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // The first blank splits the line, so an entry name cannot contain spaces but an image
        // path can: "coin ui/gold coin" gives "coin" and "ui/gold coin". The line is already
        // trimmed, so a split found here has text on both sides.
        const size_t split = line.find_first_of(" \t");
        // An entry needs a sheet to belong to, and sheets.back() below relies on this check.
        if (sheets.empty() || split == std::string::npos) {
            std::fprintf(stderr, "atlas: %s:%d: expected \"<entry> <image>\" inside a [sheet]\n",
                         path.c_str(), lineNumber);
            return false;
        }
        Entry entry{line.substr(0, split), Trim(line.substr(split))};
        // Names become JSON keys in PackSheet, where a second entry of the same name would replace
        // the first. The same name may appear in different sheets.
        for (const Entry& other : sheets.back().entries) {
            if (other.name == entry.name) {
                std::fprintf(stderr, "atlas: %s:%d: entry '%s' listed twice\n", path.c_str(), lineNumber,
                             entry.name.c_str());
                return false;
            }
        }
        sheets.back().entries.push_back(std::move(entry));
    }
    return true;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts to one pixel format, the same as the canvas in PackSheet. The result is null when
// either the load or the conversion fails, so callers have one check to make.
SurfacePtr LoadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) {
        return {nullptr, &SDL_FreeSurface};
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

// Writes next to the target and renames, so a failed run never leaves half a sheet behind.
bool WriteText(const fs::path& target, const std::string& text) {
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out write errors that buffering would otherwise hide until the
        // stream closes, when nobody looks at them. The inner block then closes the file before it
        // is renamed.
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(temp, target, error);
    return !error;
}

// Loads every image first, because the layout depends on all the sizes. Entries, images, sizes and
// places share one index, so nothing may be skipped or reordered between the loops.
bool PackSheet(const Sheet& sheet, const fs::path& root) {
    std::vector<SurfacePtr> images;
    std::vector<deadrock::atlas::PackSize> sizes;
    for (const Entry& entry : sheet.entries) {
        const fs::path file = root / (entry.image + ".png");
        SurfacePtr image = LoadRgba(file);
        if (!image || image->w <= 0 || image->h <= 0) {
            std::fprintf(stderr, "atlas: sheet '%s', entry '%s': cannot load %s (%s)\n", sheet.name.c_str(),
                         entry.name.c_str(), file.c_str(), IMG_GetError());
            return false;
        }
        sizes.push_back({image->w, image->h});
        images.push_back(std::move(image));
    }
    const deadrock::atlas::PackResult packed = deadrock::atlas::PackShelves(sizes, kPadding);

    // A sheet without entries packs to 0x0; the lower bound of 1 still gives it a real surface to
    // save.
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, std::max(packed.width, 1), std::max(packed.height, 1),
                                                     32, SDL_PIXELFORMAT_RGBA32),
                      &SDL_FreeSurface);
    if (!canvas) {
        std::fprintf(stderr, "atlas: sheet '%s': %s\n", sheet.name.c_str(), SDL_GetError());
        return false;
    }
    // Clears to full transparency, which is what the padding between the images keeps.
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));

    // The ordered variant keeps the sprites in manifest order, so an unchanged manifest gives the
    // same text.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (size_t i = 0; i < images.size(); ++i) {
        SDL_Surface* image = images[i].get();
        // A straight copy: the icons' own alpha goes into the sheet.
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
        SDL_Rect target{packed.places[i].x, packed.places[i].y, image->w, image->h};
        if (SDL_BlitSurface(image, nullptr, canvas.get(), &target) != 0) {
            std::fprintf(stderr, "atlas: sheet '%s': %s\n", sheet.name.c_str(), SDL_GetError());
            return false;
        }
        sprites[sheet.entries[i].name] = {
            {"x", packed.places[i].x}, {"y", packed.places[i].y}, {"w", image->w}, {"h", image->h}};
    }

    const fs::path folder = root / "Atlases";
    std::error_code error;
    // The error is not tested here: without the folder the PNG save below fails and reports it.
    fs::create_directories(folder, error);
    const fs::path png = folder / (sheet.name + ".png");
    const fs::path pngTemp = png.string() + ".tmp";
    if (IMG_SavePNG(canvas.get(), pngTemp.c_str()) != 0) {
        std::fprintf(stderr, "atlas: cannot write %s (%s)\n", png.c_str(), IMG_GetError());
        return false;
    }
    fs::rename(pngTemp, png, error);
    nlohmann::ordered_json document = {
        {"image", "Atlases/" + sheet.name}, {"pixelsPerUnit", 100}, {"sprites", sprites}};
    // The rename error is tested first, so the JSON is written only once the new PNG is in place.
    if (error || !WriteText(folder / (sheet.name + ".json"), document.dump(2) + "\n")) {
        std::fprintf(stderr, "atlas: cannot write sheet '%s'\n", sheet.name.c_str());
        return false;
    }
    std::printf("atlas: %s %dx%d, %zu sprites\n", sheet.name.c_str(), packed.width, packed.height,
                images.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <manifest> <resources-dir>\n", argv[0]);
        return 2;
    }
    std::vector<Sheet> sheets;
    if (!ReadManifest(argv[1], sheets)) {
        return 1;
    }
    // Stops at the first sheet that fails; sheets packed before it stay on disk. The exit code is
    // 1 for such failures and 2 for wrong usage.
    for (const Sheet& sheet : sheets) {
        if (!PackSheet(sheet, argv[2])) {
            return 1;
        }
    }
    return 0;
}
