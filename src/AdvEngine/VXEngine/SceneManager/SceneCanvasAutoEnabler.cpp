/*
 * On enable, covers inactive canvases too, so that one shown later is already interactive; while
 * ModalCanvas counts at least one canvas, it changes nothing.
 */
#include "AdvEngine/VXEngine/SceneManager/SceneCanvasAutoEnabler.h"

#include "AdvEngine/VXEngine/SceneManager/ModalCanvas.h"
#include "Engine/UI/Canvas.h"

ENGINE_TYPE(VX::SceneCanvasAutoEnabler, Engine::Component);

namespace VX {

void SceneCanvasAutoEnabler::OnEnable() {
    if (ModalCanvas::CanvasCount() > 0) return;
    for (const Ref<Engine::UI::Canvas> canvas :
         Owner().GetComponentsInChildren<Engine::UI::Canvas>(Inactive::Include)) {
        ModalCanvas::MakeCanvasInteractableOnScene(&canvas->Owner(), true);
    }
}

} // namespace VX
