#pragma once

#include "AdvEngine/Platforms/IAchievementsWorker.h"

#include "AdvEngine/Game.h"
#include "Engine/Services/Platform/GamesService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VX {

/// The games service of the device: signs the player in and loads the service's achievements. Reporting collected
/// achievements needs the achievements collection, which the game does not have yet.
class AndroidAchievementsWorker : public IAchievementsWorker,
                                  public std::enable_shared_from_this<AndroidAchievementsWorker> {
public:
    bool IsInit() const override;
    void Init() override {}
    /// Signs in unless signed in already; the outcome decides "DisableSocialAutoConnect", and a success makes the
    /// profiles' cloud copies ready and loads the service's achievements.
    void EnableIt() override;
    void DisableIt() override;
    /// The engine's games service has no screen of its own to show.
    void OpenIt() override {}

    std::optional<Engine::AchievementState> GetAchievement(const std::string& id) const;
    std::optional<Engine::AchievementState> GetAchievementDescr(const std::string& id) const;

private:
    void OnSignedIn(bool success);

    std::vector<Engine::AchievementState> _achievements;
    std::vector<Engine::AchievementState> _descriptions;
};

/// The iOS service; nothing to report there yet.
class IosAchievementsWorker : public IAchievementsWorker {
public:
    bool IsInit() const override;
    void Init() override {}
    void EnableIt() override {}
    void DisableIt() override {}
    void OpenIt() override {}

private:
    std::string _achievementPrefix = "grp.";
};

/// The Xbox service; only says that it was asked.
class XBoxCoreAchievementsWorker : public IAchievementsWorker {
public:
    bool IsInit() const override { return _isInit; }
    void Init() override {}
    void EnableIt() override;
    void DisableIt() override;
    void OpenIt() override;

private:
    bool _isInit = false;
};

/// Targets without a games service.
class BaseAchievementsWorker : public IAchievementsWorker {
public:
    bool IsInit() const override { return false; }
    void Init() override {}
    void EnableIt() override {}
    void DisableIt() override {}
    void OpenIt() override {}
};

} // namespace VX
