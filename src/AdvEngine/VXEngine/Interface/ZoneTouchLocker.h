#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {

/// Makes its clickable zone swallow every tap, above anything else under it.
class ZoneTouchLocker : public Component, public IClickableObjectClickHandler {
public:
    static constexpr int LockPriority = 100000;

    bool ClickedHandler(Ref<ClickableObject> object) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ClickableObject> MyClickable;
};

} // namespace VX
