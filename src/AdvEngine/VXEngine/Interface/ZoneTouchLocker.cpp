#include "AdvEngine/VXEngine/Interface/ZoneTouchLocker.h"

ENGINE_TYPE(VX::ZoneTouchLocker, Engine::Component);

namespace VX {

void ZoneTouchLocker::OnCreate() { MyClickable = Owner().GetComponent<ClickableObject>(); }

// Above every zone of ordinary priority; a zone that already ranks higher keeps its own.
void ZoneTouchLocker::OnEnable() {
    if (!MyClickable) return;
    if (MyClickable->Priority() < LockPriority) MyClickable->SetPriority(LockPriority);
    MyClickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void ZoneTouchLocker::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool ZoneTouchLocker::ClickedHandler(Ref<ClickableObject> /*object*/) { return true; }

} // namespace VX
