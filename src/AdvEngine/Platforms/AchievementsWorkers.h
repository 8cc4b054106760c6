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

    /// Listens to earned achievements and profile selection; only the first call subscribes.
    void Subscribe();
    void OnItemCollected(Ref<CollectionItem> item);
    void OnProfileSelected(std::string profileName);
    /// Reports what the current profile has earned and the service does not show as completed.
    void CheckAchievements();
    std::optional<Engine::AchievementState> GetAchievement(const std::string& id) const;
    std::optional<Engine::AchievementState> GetAchievementDescr(const std::string& id) const;

private:
    void OnSignedIn(bool success);
    void OnAchievementsLoaded(bool loaded, std::vector<Engine::AchievementState> achievements);
    void OnDescriptionsLoaded(bool loaded, std::vector<Engine::AchievementState> descriptions);
    void OnCollectedReported(std::string id, bool success);
    void AddNotStarted();

    std::vector<Engine::AchievementState> _achievements;
    std::vector<Engine::AchievementState> _descriptions;
    bool _subscribed = false;
};

/// Workers of the targets that report nothing keep the Android worker's operations, doing nothing.
class NoAchievementsReports {
public:
    void Subscribe() {}
    void OnItemCollected(Ref<CollectionItem> /*item*/) {}
    void OnProfileSelected(std::string /*profileName*/) {}
    void CheckAchievements() {}
    std::optional<Engine::AchievementState> GetAchievement(const std::string& /*id*/) const { return std::nullopt; }
    std::optional<Engine::AchievementState> GetAchievementDescr(const std::string& /*id*/) const {
        return std::nullopt;
    }
};

/// The iOS service; nothing to report there yet.
class IosAchievementsWorker : public IAchievementsWorker, public NoAchievementsReports {
public:
    bool IsInit() const override;
    void Init() override {}
    void EnableIt() override {}
    void DisableIt() override {}
    void OpenIt() override {}
    /// Only says which achievement it would report.
    void OnItemCollected(Ref<CollectionItem> item);

private:
    std::vector<Engine::AchievementState> _achievements;
    std::vector<Engine::AchievementState> _descriptions;
    std::string _achievementPrefix = "grp.";
};

/// The Xbox service; only says that it was asked.
class XBoxCoreAchievementsWorker : public IAchievementsWorker, public NoAchievementsReports {
public:
    bool IsInit() const override { return _isInit; }
    void Init() override {}
    void EnableIt() override;
    void DisableIt() override;
    void OpenIt() override;
    void InitAchievements(Callback<> /*done*/) {}
    void OnItemValueChange(Ref<CollectionItem> /*achievement*/) {}
    void UnlockAchievement(const std::string& /*id*/) {}

private:
    bool _isInit = false;
};

/// Targets without a games service.
class BaseAchievementsWorker : public IAchievementsWorker, public NoAchievementsReports {
public:
    bool IsInit() const override { return false; }
    void Init() override {}
    void EnableIt() override {}
    void DisableIt() override {}
    void OpenIt() override {}
};

/// A second Android store without a games service of its own.
class AndroidUDPAchievementsWorker : public BaseAchievementsWorker {};

/// A desktop store whose sign-in is its own; nothing sets the flag here.
class EpicAchievementsWorker : public IAchievementsWorker, public NoAchievementsReports {
public:
    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) { _isInit = isInit; }
    void Init() override {}
    void EnableIt() override {}
    void DisableIt() override {}
    void OpenIt() override {}

private:
    bool _isInit = false;
};

} // namespace VX
