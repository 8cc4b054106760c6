#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class RootObject;
}

namespace OtherAnalyticsSystem {

/// Where the chapter timer stands; kept between runs as JSON under "AnalyticsTimeChecker_Info".
struct AnalyticsTimeCheckerStatus {
    float StartTime = 0;
    /// Seconds played in the current chapter so far.
    float CurrentTime = 0;
    /// Index into the chapter-start scenes.
    int32_t Chapter = 0;
    /// Whether the first chapter has been entered.
    bool IsStart = false;
};

/// Measures the play time of each chapter and reports it once the player reaches the next one. Chapters begin at
/// the scenes listed, comma-separated, in "Analytics/TimeChapterScenes".
class AnalyticsTimeChecker : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "AnalyticsTimeChecker_Info";

    const std::vector<std::string>& LevelStartUsage() const { return _levelStartUsage; }
    const AnalyticsTimeCheckerStatus& Status() const { return _status; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnSceneLoaded(Engine::Ref<VX::RootObject> root);
    void AddElapsed();
    void Save() const;

    std::vector<std::string> _levelStartUsage;
    AnalyticsTimeCheckerStatus _status;
};

/// Puts a checker's object beside the game-session manager and keeps it across scene loads.
void KeepCheckerAcrossLoads(Engine::Component& checker, const std::string& name);

} // namespace OtherAnalyticsSystem

namespace VX {
using OtherAnalyticsSystem::AnalyticsTimeChecker;
}
