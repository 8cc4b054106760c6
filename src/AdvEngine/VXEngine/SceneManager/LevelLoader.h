#pragma once

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

namespace Engine {
class Scene;
}

namespace VX {

class FadeSimple;
class SceneOperationBase;

/// One level change. With the fader the screen goes black, the new level loads and the old ones are unloaded, and
/// the screen clears once the new level is there; input stays blocked throughout. Without it a zoom is shown or
/// loaded over the level, or a level replaces the others at once. A change whose load fails releases everything it
/// holds, and lands on "MainMenu" when it had already unloaded the old levels. Held only by its subscriptions.
class LevelLoader : public std::enable_shared_from_this<LevelLoader> {
public:
    using EndFadeLoadHandler = Callback<std::string>;
    using BeginWaitLoadHandler = Callback<std::string, bool>;

    /// The fade back has completed.
    static inline StaticEvent<std::string> OnEndFadeLoad;
    /// The new level has loaded and the fade back starts: scene name, zoom flag.
    static inline StaticEvent<std::string, bool> OnWaitBegin;
    /// The change has ended: input unblocked, profile saved.
    static inline StaticEvent<std::string> OnWaitEnd;

    LevelLoader(std::string sceneName, bool bFader, bool bZoom, bool bUnloadAllPanels);

    void StartLoading();
    /// Faded changes under way.
    static int GetSceneCountProgress();

    /// Fade progress at which the new level is loaded and the old ones unloaded.
    float percenrFade = 0.85f;

private:
    std::shared_ptr<LevelLoader> Self() { return shared_from_this(); }
    void BlockAllButtonsBase();
    void UnblockAllButtonsBase();

    // With the fader.
    void StartLoadingWithFader();
    void StartFade();
    void OnFadeInProgress(float progress, Ref<FadeSimple> fade);
    void OnFadeInCompleted();
    void OnLoadProgress(std::shared_ptr<SceneOperationBase> operation);
    void OnLoadFinished(std::shared_ptr<SceneOperationBase> operation);
    void StartFadeOut();
    void OnFadeOutCompleted();
    void EndFade();
    void AbortFaded();
    void GoToMainMenu();
    void OnMainMenuLoaded();

    // Without it.
    void StartLoadingWithoutFader();
    void LoadZoom();
    void OnZoomLoaded(std::shared_ptr<SceneOperationBase> operation);
    void LoadLevelAtOnce();
    void OnLevelLoadRun(std::shared_ptr<SceneOperationBase> operation);
    void OnLevelLoaded(std::shared_ptr<SceneOperationBase> operation);

    std::string _sceneName;
    bool _isFader;
    bool _isZoom;
    bool _unloadAllPanels;
    bool _targetOperationCompleted = false;
    Ref<FadeSimple> _fader;
    std::vector<Ref<RootObject>> _oldLevels;
    std::vector<Ref<RootObject>> _oldPanels;
    bool _fadeInProgressReached = false;
    bool _fadeInCompleted = false;
    Ref<Engine::Scene> _currentActiveScene;
    std::shared_ptr<SceneOperationBase> _loadOperation;
};

} // namespace VX
