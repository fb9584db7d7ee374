// The preferences file reader: a main file (and a previous copy) as found in the save folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/io/PreferenceStore.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("deadrock-fuzz-preferences-" + std::to_string(::getpid()));
    return folder;
}

void Put(const std::filesystem::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    // Up to the first NUL the main file, after it the previous copy.
    const size_t split = text.find('\0');
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder(), ec);
    Put(Folder() / "preferences.json", text.substr(0, split));
    if (split != std::string_view::npos) {
        Put(Folder() / "preferences.json.bak", text.substr(split + 1));
    }
    engine::FilePreferenceStore store(Folder());
    store.GetString("SaveGameData");
    store.GetInt("RateRoutine");
    store.GetBackupString("SaveGameData");
    return 0;
}
