#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>

namespace Adv {
class advCutscene;
class advHOObserver;
} // namespace Adv

namespace Minigames {
class MinigameObserver;
}

namespace VX {

/// Remembers in the player's profile which minigames, hidden-object games, cutscenes and audio records were finished,
/// and announces each finish every time and, the first time only, once more. During a replay nothing is recorded until
/// the replay has ended; then the finishes are recorded with the values they had when they happened.
class GameInfoManager : public std::enable_shared_from_this<GameInfoManager> {
public:
    /// Made by the game-session manager and kept for the run; it listens to the finish events from here on.
    static std::shared_ptr<GameInfoManager> Create();

    // (observerName, sceneName, usedInReplay, time)
    static inline StaticEvent<std::string, std::string, bool, float> OnMinigameCompletedOnce;
    static inline StaticEvent<std::string, std::string, bool, float> OnMinigameCompleted;
    // (observerName, sceneName, actionName, actionSceneName, usedInReplay, time)
    static inline StaticEvent<std::string, std::string, std::string, std::string, bool, float> OnAHOCompletedOnce;
    static inline StaticEvent<std::string, std::string, std::string, std::string, bool, float> OnAHOCompleted;
    // (observerName, controllerName, sceneName, actionName, actionSceneName, usedInReplay, time)
    static inline StaticEvent<std::string, std::string, std::string, std::string, std::string, bool, float>
        OnHOCompletedOnce;
    static inline StaticEvent<std::string, std::string, std::string, std::string, std::string, bool, float>
        OnHOCompleted;
    // (cutsceneName, usedInReplay)
    static inline StaticEvent<std::string, bool> OnCutsceneCompletedOnce;
    static inline StaticEvent<std::string, bool> OnCutsceneCompleted;
    // (audioName)
    static inline StaticEvent<std::string> OnAudioCompletedOnce;
    static inline StaticEvent<std::string> OnAudioCompleted;

    // Recording now, with the values of the matching event.
    void OnMinigameFinished(std::string observerName, std::string sceneName, bool usedInReplay, float time);
    void OnAHOFinished(std::string observerName, std::string sceneName, std::string actionName,
                       std::string actionSceneName, bool usedInReplay, float time);
    void OnHOFinished(std::string observerName, std::string controllerName, std::string sceneName,
                      std::string actionName, std::string actionSceneName, bool usedInReplay, float time);
    void OnCutsceneFinished(std::string cutsceneName, bool usedInReplay);
    void OnAudioListenedToEnd(std::string audioName);

    // Recording once single-level mode has ended: a routine on the game-session manager.
    void OnMinigameFinishedLate(std::string observerName, std::string sceneName, bool usedInReplay, float time);
    void OnAHOFinishedLate(std::string observerName, std::string sceneName, std::string actionName,
                           std::string actionSceneName, bool usedInReplay, float time);
    void OnHOFinishedLate(std::string observerName, std::string controllerName, std::string sceneName,
                          std::string actionName, std::string actionSceneName, bool usedInReplay, float time);
    void OnCutsceneFinishedLate(std::string cutsceneName, bool usedInReplay);
    void OnAudioListenedToEndLate(std::string audioName);

    static bool IsMinigameCompleted(const std::string& observerName, const std::string& sceneName);
    static bool IsAHOCompleted(const std::string& observerName, const std::string& sceneName);
    static bool IsAHOCompleted(const std::string& hoActionName);
    static bool IsHOCompleted(const std::string& hoActionName);
    /// The done-action of that scene: for names that more than one room uses.
    static bool IsHOCompleted(const std::string& sceneName, const std::string& hoActionName);
    static bool IsCutsceneCompleted(const std::string& cutsceneName);
    static bool IsAudioCompleted(const std::string& audioName);

private:
    GameInfoManager() = default;
    void Subscribe();

    void _OnMinigameFinish(Ref<Minigames::MinigameObserver> observer);
    void OnMinigameFinish(Ref<Minigames::MinigameObserver> observer);
    void OnAHOFinish(Ref<Minigames::MinigameObserver> observer);
    void OnHOFinish(Ref<Adv::advHOObserver> observer);
    void OnCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool isSkip);
    void OnAudioListenCompleted(std::string audioName);

    Routine OnMinigameFinishedLateCoroutine(std::string observerName, std::string sceneName, bool usedInReplay,
                                            float time);
    Routine OnAHOFinishedLateCoroutine(std::string observerName, std::string sceneName, std::string actionName,
                                       std::string actionSceneName, bool usedInReplay, float time);
    Routine OnHOFinishedLateCoroutine(std::string observerName, std::string controllerName, std::string sceneName,
                                      std::string actionName, std::string actionSceneName, bool usedInReplay,
                                      float time);
    Routine OnCutsceneFinishedLateCoroutine(std::string cutsceneName, bool usedInReplay);
    Routine OnAudioListenedToEndCoroutine(std::string audioName);
};

} // namespace VX
