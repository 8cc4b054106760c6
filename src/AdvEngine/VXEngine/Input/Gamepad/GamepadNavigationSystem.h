#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
struct ActionEvent;
}

namespace VX {

class ModalCanvas;
class RootObject;

/// Arrow selection in menus: puts the gamepad input module into interface and cutscene scenes, tells the input
/// manager whether the newest scene allows arrow selection, and keeps the element to select across scene changes,
/// modal windows and switches between the cursor and the arrows. Made once by the manager; its state is the run's.
class GamepadNavigationSystem : public Component {
public:
    static constexpr const char* InputModuleResource = "Gamepad/InputModule";

    /// The element arrow selection selects when it needs one.
    static Ref<SceneObject> LastSelectedObject();

    static void SceneWasLoad(Ref<RootObject> root);
    static void SceneWasUnload(Ref<RootObject> root);
    static void ArrowButtonPressed(const ActionEvent& event);
    static void GamepadArrowsWasActivate(bool active);
    static void CacheSelectedObject();
    static void OnMouseActivateChanged(bool active);
    static void ModalCanvasEnablingChanged(Ref<ModalCanvas> canvas);

    /// Selects the remembered element while arrow selection is on, when nothing is selected or when forced.
    static void TrySelectNextButton(bool forced);
    static void SetFirstSelectedInEventSystem(Ref<SceneObject> object);
    /// Arrow selection is allowed exactly in scenes whose root carries GamepadArrowsAvailability.
    static void SetArrowsAvailability(Ref<SceneObject> root);
    static void LoadInputModule(Ref<SceneObject> sceneObject);
    static void UpdateSelection();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleSceneLoad(Ref<RootObject> root) { SceneWasLoad(root); }
    void HandleSceneUnload(Ref<RootObject> root) { SceneWasUnload(root); }
    void HandleArrow(const ActionEvent& event) { ArrowButtonPressed(event); }
    void HandleArrowsActivated(bool active) { GamepadArrowsWasActivate(active); }
    void HandleCursorMoveStart() { CacheSelectedObject(); }
    void HandleMouseActivate(bool active) { OnMouseActivateChanged(active); }
    void HandleModal(Ref<ModalCanvas> canvas) { ModalCanvasEnablingChanged(canvas); }
};

/// Marks a scene root whose menus the gamepad's arrows may walk.
class GamepadArrowsAvailability : public Component {};

} // namespace VX
