#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

ENGINE_TYPE(VX::GestureObjectBase, Engine::Component, priority_, allowTouchDisabledZones_, workOnPause_, dontCheskHit_,
            CanManage);

namespace VX {

void GestureObjectBase::SetPriority(int priority) {
    priority_ = priority;
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->MarkGestureObjectsDirty();
}

void GestureObjectBase::ZoneOver(bool over) {
    isOver_ = over;
    ProcessZoneOver(over);
}

void GestureObjectBase::ProcessZoneOver(bool over) {
    // At quit the cursor may already be gone, and must not be made again.
    if (over || App::IsShuttingDown()) return;
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
}

void GestureObjectBase::OnEnable() {
    if (!CanManage) return;
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddGestureObject(this);
}

void GestureObjectBase::OnDisable() {
    // Whatever CanManage says.
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveGestureObject(this);
}

} // namespace VX
