#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "Engine/Core/MethodCall.h"

namespace VX {

/// An event whose handlers answer whether they dealt with what it reports, and to which content also binds calls. The
/// calls run first and count as dealing with it; the answer is the last handler's.
template <class... Args> class AuthoredBoolEvent final : public BoolEvent<Args...> {
public:
    std::vector<MethodCall>& Authored() { return calls_; }

    bool Raise(Args... args) const {
        for (const MethodCall& call : std::vector(calls_)) call.Invoke();
        if (!this->HasListeners()) return !calls_.empty();
        return BoolEvent<Args...>::Raise(args...);
    }

private:
    std::vector<MethodCall> calls_;
};

/// Lays a clickable's clicks and hover changes open as events that content binds, whether or not this component is
/// enabled.
class ClickableObjectEventsContayner : public Component, public IClickableObjectClickHandler, public IZoneOverHandler {
public:
    using ClickHandler = BasicCallback<bool, Ref<ClickableObject>>;
    using ZoneOverHandler = BasicCallback<bool, Ref<GestureObjectBase>, bool>;

    /// The clickable it listens to.
    Ref<ClickableObject> clickableObject;
    /// Every click of that clickable; the last handler's answer is the container's.
    AuthoredBoolEvent<Ref<ClickableObject>> OnClick;
    /// Every hover change of that clickable.
    AuthoredBoolEvent<Ref<GestureObjectBase>, bool> OnZoneOver;

    bool ClickedHandler(Ref<ClickableObject> obj) override;
    bool ZoneOver(Ref<GestureObjectBase> obj, bool over) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
