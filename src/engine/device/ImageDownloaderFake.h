#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/ImageDownloader.h"

namespace engine {

// Serves pictures by address for tests: Serve(address, bytes) sets what an address gives; an address
// without one fails. Answers wait until Deliver. Every request is recorded.
class ImageDownloaderFake : public ImageDownloader {
public:
    void Serve(const std::string& address, std::string encoded) { served_[address] = std::move(encoded); }

    void Download(const std::string& address, Done done) override {
        requests_.push_back(address);
        std::optional<std::string> answer;
        if (const auto found = served_.find(address); found != served_.end()) {
            answer = found->second;
        }
        waiting_.emplace_back(std::move(done), std::move(answer));
    }

    // Answers every request made so far.
    void Deliver() {
        auto due = std::move(waiting_);
        waiting_.clear();
        for (auto& [done, answer] : due) {
            if (done) {
                done(std::move(answer));
            }
        }
    }

    const std::vector<std::string>& Requests() const { return requests_; }
    size_t Waiting() const { return waiting_.size(); }

private:
    std::map<std::string, std::string> served_;
    std::vector<std::pair<Done, std::optional<std::string>>> waiting_;
    std::vector<std::string> requests_;
};

}  // namespace engine
