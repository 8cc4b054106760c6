/*
 * Instantiates the effects camera below its own object at the first frame and sets its depth; if
 * loading or instantiating fails, it logs an error and stops.
 */
#include "AdvEngine/VXEngine/Effects/CameraFXTop.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(VX::CameraFXTop, Engine::Component);

namespace VX {

void CameraFXTop::OnFirstFrame() {
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>("CameraFXTop");
    const Ref<SceneObject> camera = prefab ? Instantiate(prefab, &Owner()) : nullptr;
    if (!camera) {
        Log::Error("CameraFXTop.prefab is not loaded! Check it exist!", this);
        return;
    }
    // The search includes inactive children, so a camera that is switched off gets its depth too.
    if (const Ref<Camera> top = camera->GetComponentInChildren<Camera>(Inactive::Include)) top->SetDepth(kDepth);
}

} // namespace VX
