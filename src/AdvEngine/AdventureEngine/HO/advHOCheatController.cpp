/*
 * Turns each release of mouse button 1 seen in a frame into one event.
 */
#include "AdvEngine/AdventureEngine/HO/advHOCheatController.h"

#include "Engine/Input/Mouse.h"

ENGINE_TYPE(Adv::advHOCheatController, Engine::Component);

namespace Adv {

void advHOCheatController::OnFrame() {
    if (Mouse::WentUp(1)) OnCheatUse.Raise();
}

} // namespace Adv
