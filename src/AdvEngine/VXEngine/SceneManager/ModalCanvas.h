#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
namespace UI {
class Canvas;
}
} // namespace Engine

namespace VX {

/// Put on an interface canvas that takes all input while it is shown: the canvases of the scenes behind it stop
/// reacting until it is disabled, or the next modal canvas in front takes over. The higher SortingOrder is in front.
class ModalCanvas : public Engine::Component {
public:
    static constexpr int32_t MaxOrder = 1000;

    /// A modal canvas was enabled and took the input.
    static inline StaticEvent<Ref<ModalCanvas>> OnEnableBroadcast;
    /// A modal canvas was disabled.
    static inline StaticEvent<Ref<ModalCanvas>> OnDisableBroadcast;

    int32_t SortingOrder = 0;

    /// The enabled modal canvases.
    static int CanvasCount();
    Ref<Engine::UI::Canvas> GetCanvas() const { return mCanvas; }
    /// Switches the canvas group on the object, and the buttons below it that no nested canvas holds.
    static void MakeCanvasInteractableOnScene(Ref<SceneObject> canvas, bool interactable);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool DisableCanvasInteractionOnBackScenes();
    void EnableCanvasInteractionOnBackScenes();
    std::vector<Ref<Engine::UI::Canvas>> CollectActiveCanvases() const;
    void SwitchNextFrame(Ref<Engine::UI::Canvas> canvas, bool interactable);
    Routine SwitchAfterFrame(Ref<SceneObject> canvas, bool interactable);

    Ref<Engine::UI::Canvas> mCanvas;
};

} // namespace VX
