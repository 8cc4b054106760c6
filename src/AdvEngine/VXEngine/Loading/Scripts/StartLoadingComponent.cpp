/*
 * Starts the loading sequence in two stages: the input managers are asked for at creation, the
 * script is read on the first frame.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/StartLoadingComponent.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"

ENGINE_TYPE(VX::StartLoadingComponent, Engine::Component);

namespace VX {

void StartLoadingComponent::OnCreate() {
    // The object has to outlive the scene it starts in, as loading may replace that scene.
    Scenes::KeepAcrossLoads(Owner());
    // Asking for the input managers makes them; each is checked on its own.
    if (!GestureManager::Instance()) Log::Error("Missing gesture manager");
    // A missing manager is only logged; loading still goes ahead.
    if (!TouchManager::Instance()) Log::Error("Missing TouchManager");
    if (!vxInputManager::Instance()) Log::Error("Missing vxInputManager");
}

void StartLoadingComponent::OnFirstFrame() {
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) manager->StartLoading();
}

} // namespace VX
