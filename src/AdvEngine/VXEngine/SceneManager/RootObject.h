#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class ModalScene;

/// Heads one scene: the only top object of a scene carries it, and its object's name is the scene's name. It tells
/// the game what kind of scene this is and announces the scene to the scenes loader. The first root of a run also
/// starts the run's services and the start-up singletons.
class RootObject : public Engine::Component {
public:
    enum class SceneType : int32_t { Any = 0, GameLevel = 1, Interface = 2, Cutscene = 3, Singletons = 4 };

    /// Authored, and overwritten at registration by the type of the load request that brought the scene in.
    SceneType sceneType = SceneType::GameLevel;
    /// A zoom window over a level.
    bool IsZoomWindow = false;
    /// Skipped by unloads by type, so it survives level changes.
    bool BackgroundNotification = false;
    /// Paused under a newer level, or a hidden zoom.
    bool bPaused = false;
    /// Its unload has begun; closers test it so as not to close twice.
    bool bClosing = false;

    /// The modal-scene component on the same object, or none.
    Ref<ModalScene> Modal() const { return modal_; }
    void SetModal(Ref<ModalScene> modal) { modal_ = modal; }

    /// The first call in a run starts push messages; later calls do nothing.
    static void InitializeCPushNotification();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void RunStartupSteps();
    static void InitializeLogIt();
    void InitializeAnalytics();
    static void InitializePlatformUser();
    static void InitializeAddressables();
    Routine WaitAndInitAnalyticsSender();
    static Routine BlockUIRoutine(Ref<RootObject> root);

    Ref<ModalScene> modal_;
};

} // namespace VX
