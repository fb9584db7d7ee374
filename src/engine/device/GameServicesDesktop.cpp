/*
 * Serves achievements from a list in memory, backed by a JSON file that is read once at
 * construction. Reports change only the list and mark it dirty; Poll writes it and then runs the
 * completions that were put off until then. Sign-in always succeeds, the cloud calls go straight
 * to the given store, and the achievements view is shown by view_ when one is set.
 */
#include "engine/device/GameServicesDesktop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/device/CloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Far more than any catalogue holds.
constexpr size_t kMaxFileBytes = 1 << 20;
// Shared by ReadList and ReportProgress, so an id accepted in a report can be read back. A
// stricter limit on reading alone would make a saved file count as damaged.
constexpr size_t kMaxIdBytes = 256;

// The list of a sound file; nothing when anything in it is out of shape.
std::optional<std::vector<AchievementProgress>> ReadList(const Json& document) {
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto list = document.find("achievements");
    if (list == document.end() || !list->is_array()) {
        return std::nullopt;
    }
    std::vector<AchievementProgress> read;
    for (const Json& item : *list) {
        if (!item.is_object()) {
            return std::nullopt;
        }
        const auto id = item.find("id");
        const auto percent = item.find("percent");
        if (id == item.end() || !id->is_string() || percent == item.end() || !percent->is_number()) {
            return std::nullopt;
        }
        const double value = percent->get<double>();
        const std::string text = id->get<std::string>();
        // Both ends are allowed: 0 and 100 pass, while a single entry of 100.5 rejects the whole
        // file.
        if (text.empty() || text.size() > kMaxIdBytes || !std::isfinite(value) || value < 0.0 ||
            value > 100.0) {
            return std::nullopt;
        }
        read.push_back(AchievementProgress{text, value});
    }
    return read;
}

}  // namespace

GameServicesDesktop::GameServicesDesktop(CloudStore& cloud, std::filesystem::path folder)
    : cloud_(cloud), file_(std::move(folder) / kFileName) {
    Load();
}

void GameServicesDesktop::Load() {
    // Without a readable file the list stays empty and nothing is logged, as on a first run.
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) {
        return;
    }
    std::string error;
    const std::optional<Json> document = JsonReader::Parse<Json>(*text, kMaxFileBytes, &error);
    std::optional<std::vector<AchievementProgress>> list;
    if (document) {
        list = ReadList(*document);
    }
    if (!list) {
        // Kept for a look, out of the way of the next write.
        std::filesystem::path aside = file_;
        // += extends the file name itself, where /= would add a path component.
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        LogWarning("achievements: {} is damaged ({}); set aside as {}, starting with none", file_.string(),
                   error.empty() ? "not an achievement list" : error, aside.string());
        return;
    }
    achievements_ = std::move(*list);
}

bool GameServicesDesktop::Store() const {
    Json list = Json::array();
    for (const AchievementProgress& entry : achievements_) {
        list.push_back({{"id", entry.id}, {"percent", entry.percent}});
    }
    const Json document = {{"achievements", std::move(list)}};
    std::error_code ec;
    // The error code keeps this from throwing and is not examined; the result of the write below
    // is what the caller gets.
    std::filesystem::create_directories(file_.parent_path(), ec);
    return WriteFileAtomic(file_, document.dump(2));
}

void GameServicesDesktop::SignIn(SignedIn done) {
    if (done) {
        Later([done = std::move(done)] { done(true); });
    }
}

// Changes only the list in memory; the file follows at the next Flush. A refused id or percent
// leaves the list as it was and is still answered through done, with an error text.
void GameServicesDesktop::ReportProgress(const std::string& id, double percent, Reported done) {
    std::string error;
    if (id.empty() || id.size() > kMaxIdBytes) {
        error = "no such achievement";
    } else if (!std::isfinite(percent)) {
        error = "the progress is not a number";
    } else {
        // A finite 150 is stored as 100, but infinity has already been refused above and NaN never
        // reaches the clamp.
        percent = std::clamp(percent, 0.0, 100.0);
        auto found = std::find_if(achievements_.begin(), achievements_.end(),
                                  [&id](const AchievementProgress& entry) { return entry.id == id; });
        // The first report of an id adds an entry, even at 0 percent. After that only a rise
        // counts: 30 reported after 40 leaves 40 and does not mark the list dirty.
        if (found == achievements_.end()) {
            achievements_.push_back(AchievementProgress{id, percent});
            dirty_ = true;
        } else if (percent > found->percent) {
            // Progress never goes back, as on the devices' services.
            found->percent = percent;
            dirty_ = true;
        }
    }
    if (done) {
        // Answered after the next poll's write, with its outcome.
        Later([this, done = std::move(done), error] {
            // lastWriteOk_ is read when the completion runs, not when it is queued, because the
            // write happens in between. An error found in the report itself takes precedence over
            // a failed write.
            const std::string outcome =
                error.empty() && !lastWriteOk_ ? "could not write " + file_.string() : error;
            done(outcome.empty(), outcome);
        });
    }
}

void GameServicesDesktop::LoadAchievementDescriptions(DescriptionsLoaded done) {
    if (done) {
        Later([done = std::move(done), list = catalogue_] { done(list, ""); });
    }
}

void GameServicesDesktop::LoadAchievements(AchievementsLoaded done) {
    if (done) {
        // The list is copied at the time of the call, so progress reported between now and the
        // answer is not in it.
        Later([done = std::move(done), list = achievements_] { done(list, ""); });
    }
}

bool GameServicesDesktop::IsCloudInitialised() {
    return cloud_.IsInitialised();
}

void GameServicesDesktop::InitialiseCloud() {
    cloud_.Initialise();
}

void GameServicesDesktop::ShowAchievements(std::function<void(const std::string& error)> closed) {
    // A set view takes over the closing callback; without one, the callback gets an error text
    // later, so the caller is not left waiting.
    if (view_) {
        view_(std::move(closed));
        return;
    }
    if (closed) {
        Later([closed = std::move(closed)] { closed("no achievements view on this device"); });
    }
}

// Several reports between two polls cost one write, and a poll with nothing changed costs none.
void GameServicesDesktop::Flush() {
    if (!dirty_) {
        return;
    }
    lastWriteOk_ = Store();
    // A failed write is tried again at the next poll.
    dirty_ = !lastWriteOk_;
}

// Saves progress reported since the last poll. Completions still queued are not run.
GameServicesDesktop::~GameServicesDesktop() {
    Flush();
}

// The write must come before the completions, since the answers to ReportProgress read its
// outcome.
void GameServicesDesktop::Poll() {
    // The reports of a frame are written once.
    Flush();
    // Completions asked for by these completions wait for the next poll.
    std::vector<std::function<void()>> due = std::move(queued_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Running from the
    // separate list lets a completion queue another one without disturbing this loop.
    queued_.clear();
    for (std::function<void()>& completion : due) {
        completion();
    }
}

}  // namespace engine
