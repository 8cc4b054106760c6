#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
namespace UI {
class Canvas;
}
} // namespace Engine

namespace VX {

class RootObject;

/// Put on a scene's root: while the scene lives, only its first canvas takes input, unless a modal scene of a higher
/// SortingOrder is in front.
class ModalScene : public Engine::Component {
public:
    /// The notification dialog gives its modal scene this order so that it stays in front.
    static constexpr int32_t MaxOrder = 1000;

    int32_t SortingOrder = 0;

    /// Switches the canvas group on the object and every button below it.
    static void MakeCanvasInteractableOnScene(Ref<SceneObject> canvas, bool interactable);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void DisableCanvasInteractionOnBackScenes();
    void EnableCanvasInteractionOnBackScenes();

    Ref<RootObject> m_RootObject;
};

} // namespace VX
