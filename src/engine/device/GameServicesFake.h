#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/GameServices.h"

namespace engine {

// Scriptable game services for tests. Every completion waits until Deliver (an answer that comes late
// waits as long as the test likes); SetFailure makes every answer a failure with that error text. Reports
// are recorded as they are asked for.
class GameServicesFake : public GameServices {
public:
    struct Report {
        std::string id;
        double percent = 0.0;
    };

    std::vector<AchievementDescription> descriptions;
    std::vector<AchievementProgress> achievements;

    // Empty: answers succeed.
    void SetFailure(std::string error) { failure_ = std::move(error); }

    bool IsSignedIn() override { return signedIn_; }
    void SignIn(SignedIn done) override {
        Later([this, done = std::move(done)] {
            signedIn_ = failure_.empty();
            if (done) {
                done(signedIn_);
            }
        });
    }
    void ReportProgress(const std::string& id, double percent, Reported done) override {
        reports_.push_back(Report{id, percent});
        Later([this, done = std::move(done)] {
            if (done) {
                done(failure_.empty(), failure_);
            }
        });
    }
    void LoadAchievementDescriptions(DescriptionsLoaded done) override {
        Later([this, done = std::move(done)] {
            if (done) {
                failure_.empty() ? done(descriptions, "") : done(std::nullopt, failure_);
            }
        });
    }
    void LoadAchievements(AchievementsLoaded done) override {
        Later([this, done = std::move(done)] {
            if (done) {
                failure_.empty() ? done(achievements, "") : done(std::nullopt, failure_);
            }
        });
    }

    bool IsCloudInitialised() override { return cloudInitialised_; }
    void InitialiseCloud() override { cloudInitialised_ = true; }
    void ShowAchievements(std::function<void(const std::string& error)> closed) override {
        ++views_;
        Later([closed = std::move(closed)] {
            if (closed) {
                closed("");
            }
        });
    }

    // Runs every answer held so far (answers asked for meanwhile wait for the next call).
    void Deliver() {
        std::vector<std::function<void()>> due = std::move(queued_);
        queued_.clear();
        for (std::function<void()>& answer : due) {
            answer();
        }
    }
    size_t Waiting() const { return queued_.size(); }
    const std::vector<Report>& Reports() const { return reports_; }
    int Views() const { return views_; }

private:
    void Later(std::function<void()> answer) { queued_.push_back(std::move(answer)); }

    std::vector<std::function<void()>> queued_;
    std::vector<Report> reports_;
    std::string failure_;
    bool signedIn_ = false;
    bool cloudInitialised_ = false;
    int views_ = 0;
};

}  // namespace engine
