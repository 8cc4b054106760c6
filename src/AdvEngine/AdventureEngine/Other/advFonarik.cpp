/*
 * Each frame, places its object at the world point under the pointer, seen through the chosen
 * camera.
 */
#include "AdvEngine/AdventureEngine/Other/advFonarik.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(Adv::advFonarik, Engine::Component, MyCamera);

namespace Adv {

void advFonarik::OnFrame() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return;
    const Vec3 pointer = input->GetMousePosition();
    const Ref<Camera> camera = MyCamera ? MyCamera : Camera::Main();
    if (!camera) {
        Log::Error("advFonarik " + Owner().Name() + ": camera not founded! ", &Owner());
        return;
    }
    const Vec3 world = camera->ScreenToWorld(pointer);
    // Depth is fixed at 0, whatever depth the conversion returns.
    Owner().SetPosition({world.x, world.y, 0});
}

} // namespace Adv
