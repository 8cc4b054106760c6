#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {

/// Lays a clickable's clicks and hover changes open as events that content binds, whether or not this component is
/// enabled.
class ClickableObjectEventsContayner : public Component, public IClickableObjectClickHandler, public IZoneOverHandler {
public:
    using ClickHandler = BasicCallback<bool, Ref<ClickableObject>>;
    using ZoneOverHandler = BasicCallback<bool, Ref<GestureObjectBase>, bool>;

    /// The clickable it listens to.
    Ref<ClickableObject> clickableObject;
    /// Every click of that clickable; the last handler's answer is the container's.
    BoolEvent<Ref<ClickableObject>> OnClick;
    /// Every hover change of that clickable.
    BoolEvent<Ref<GestureObjectBase>, bool> OnZoneOver;

    bool ClickedHandler(Ref<ClickableObject> obj) override;
    bool ZoneOver(Ref<GestureObjectBase> obj, bool over) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
