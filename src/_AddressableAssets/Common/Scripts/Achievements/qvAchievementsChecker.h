#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <vector>

namespace Engine {
struct Gesture;
}
namespace VX {
class Collection;
class vxInputTouchEventsProvider;
class CollectionItem;
class RootObject;
} // namespace VX
namespace Adv {
class advAction;
class advCutscene;
} // namespace Adv

namespace QV1 {

class qvCollections;

/// The rules that earn the game's achievements: listens to completions, hints, cutscenes, collected items, actions,
/// scene changes and touches, keeps its counters in the current profile and earns achievements by name.
class qvAchievementsChecker : public SingletonMB<qvAchievementsChecker> {
public:
    static constexpr float IdleTimeMax = 600;
    static constexpr int version = 2;
    static constexpr int MinigamesCountSeveral = 5;
    static constexpr int MinigamesCountAll = 23;
    static constexpr int HOCountSeveral = 5;
    static constexpr int HOCountAll = 17;
    static constexpr int HOCompleteTime = 120;
    /// Interface scenes that count as gameplay.
    static const std::vector<std::string> IncludedInterfaceScenes;

    float timeCounter = 0;
    float idleCounter = 0;
    bool gameplayMode = false;
    Ref<qvCollections> collectionsList;

    int CurrentAct() const;
    /// A different act is stored and its begin rules run.
    void SetCurrentAct(int act);
    bool GameStarted() const;
    /// Stores true, whatever is given.
    void SetGameStarted(bool started);
    bool WasExit() const;
    void SetWasExit(bool exit);
    bool GameStartedBonus() const;
    void SetGameStartedBonus(bool started);
    bool WasExitBonus() const;
    void SetWasExitBonus(bool exit);
    bool IsIdle() const { return idleCounter > IdleTimeMax; }

    /// Earns an achievement by name, with or without its notification.
    static void Earn(const std::string& name, bool showNotification = true);
    /// Adds one to a progress achievement.
    static void AddProgress(const std::string& name);

    /// Earns the play-time achievements reached so far (nothing in replay mode).
    void CheckNonStop();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    void OnSceneLoaded(Ref<VX::RootObject> root);
    void OnSceneChanged(Ref<VX::RootObject> root);
    void OnItemCollected(Ref<VX::Collection> collection, Ref<VX::CollectionItem> item);
    void OnCutsceneSkip(Ref<Adv::advCutscene> cutscene);
    void OnCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool isSkip);
    void OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);
    void OnActionExecute(Ref<Adv::advAction> action);
    void OnProfileUpdate();
    void OnProfileSelected(std::string profileName);
    void OnHOCompletedOnce(std::string observerName, std::string controllerName, std::string sceneName,
                           std::string actionName, std::string actionSceneName, bool usedInReplay, float time);
    void OnHOCompleted(std::string observerName, std::string controllerName, std::string sceneName,
                       std::string actionName, std::string actionSceneName, bool usedInReplay, float time);
    void OnAHOCompletedOnce(std::string observerName, std::string sceneName, std::string actionName,
                            std::string actionSceneName, bool usedInReplay, float time);
    void OnAHOCompleted(std::string observerName, std::string sceneName, std::string actionName,
                        std::string actionSceneName, bool usedInReplay, float time);
    void OnMinigameCompletedOnce(std::string observerName, std::string sceneName, bool usedInReplay, float time);
    /// Every win counts for nothing here; the first one counts.
    void OnMinigameCompleted(std::string, std::string, bool, float) {}
    void OnGamepadCursorMove();
    void OnSimpleTouch(Vec2 startPosition, Vec2 position, int finger);

    void CountHOFirstCompletion(bool usedInReplay);
    void CountHOTime(const std::string& actionName, const std::string& actionSceneName, bool usedInReplay, float time);
    void ActEnded(int act);
    void CheckFactAchievements();
    void MainMenuCheck();
    void CheckAllAchievements();
    void TrackExit();
    bool ActFactsComplete(int act) const;
    bool BonusFactsComplete() const;
    Ref<VX::Collection> FactsCollection(int act) const;

    Routine MainMenuCheckRoutine();
    Routine PlayTimeRoutine();

    Ref<VX::vxInputTouchEventsProvider> touches_;
};

} // namespace QV1
