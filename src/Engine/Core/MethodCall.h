#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Json.h"

namespace Engine {

/// A call of a declared method, written in content as "../Panel->Close" or {"call": "Lamp->SetLevel", "with": 3}.
struct MethodCall {
    Ref<Object> target;
    std::string method;
    /// What the method is given: `link` if it takes a Ref, else `argument`.
    Json argument;
    Ref<Object> link;

    /// `raised` is passed when the call has no argument of its own. Does nothing once the target is destroyed, and
    /// logs whatever goes wrong.
    void Invoke(const Json& raised = {}) const;
};

/// An event that content can bind calls to, as a declared field. Those run first, then the handlers added by code.
/// If the event carries a single number, text or flag, the calls receive it.
template <class... Args> class AuthoredEvent : public Event<Args...> {
public:
    std::vector<MethodCall>& Authored() { return calls_; }

    void Raise(Args... args) const {
        for (const MethodCall& call : std::vector(calls_)) {
            if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<Json, Args...>) {
                call.Invoke(Json(args...));
            } else {
                call.Invoke();
            }
        }
        Event<Args...>::Raise(args...);
    }

private:
    std::vector<MethodCall> calls_;
};

} // namespace Engine
