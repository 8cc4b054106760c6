/*
 * Registers with one clickable from creation to destruction and passes its clicks and hover
 * changes on as events. The clickable's lists hold this object, so clickableObject must stay the
 * same in between for the removal to find it.
 */
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"

#include <algorithm>

ENGINE_TYPE(VX::ClickableObjectEventsContayner, Engine::Component, clickableObject, OnClick, OnZoneOver);

namespace VX {

void ClickableObjectEventsContayner::OnCreate() {
    if (!clickableObject) return;
    clickableObject->OnClickedHandlers.push_back(this);
    clickableObject->OnZoneOverHandlers.push_back(this);
}

void ClickableObjectEventsContayner::OnDestroy() {
    if (!clickableObject) return;
    std::erase(clickableObject->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    std::erase(clickableObject->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
}

// With bound calls but no listeners the answer is true; a listener's answer overrides that.
bool ClickableObjectEventsContayner::ClickedHandler(Ref<ClickableObject> obj) { return OnClick.Raise(obj); }

bool ClickableObjectEventsContayner::ZoneOver(Ref<GestureObjectBase> obj, bool over) {
    return OnZoneOver.Raise(obj, over);
}

} // namespace VX
