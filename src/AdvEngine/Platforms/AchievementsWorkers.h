#pragma once

#include "AdvEngine/Platforms/IAchievementsWorker.h"

#include "AdvEngine/Game.h"
#include "Engine/Services/Platform/GamesService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VX {

class CollectionItem;

/// The games service of the device: signs the player in, loads the service's achievements and reports each one the
/// player earns, by the platform id that "PlatformAchievementsDescr" gives its name; when a profile is selected, it
/// reports again what that profile has earned and the service does not show.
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
    /// The platform id of an achievement's name; empty when it has none.
    std::string PlatformId(const std::string& achievementName);

private:
    void OnSignedIn(bool success);
    void OnAchievementCollected(Ref<CollectionItem> item);
    void OnProfileSelected(std::string profileName);
    void Report(const std::string& achievementName);
    void LoadDescriptions();

    std::vector<Engine::AchievementState> _achievements;
    std::vector<Engine::AchievementState> _descriptions;
    /// Achievement name to platform id, read once.
    std::optional<std::vector<std::pair<std::string, std::string>>> _platformIds;
    bool _subscribed = false;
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
