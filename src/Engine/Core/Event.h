#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"

#include <vector>

namespace Engine {

/// The handler list of an event, whatever its signature.
class EventBase {
public:
    /// Handlers whose owner has been destroyed do not count.
    bool HasListeners() const;
    void Clear() { handlers_.reset(); }

protected:
    using Handlers = std::vector<CallbackBase>;

    EventBase() = default;
    virtual ~EventBase() = default;

    void AddHandler(const CallbackBase& handler);
    void RemoveHandler(const CallbackBase& handler);
    bool ContainsHandler(const CallbackBase& handler) const;
    virtual void OnHandlerAdded() {}

    /// Shared with any raise under way and copied before a change, so raising allocates nothing.
    std::shared_ptr<Handlers> handlers_;

private:
    Handlers& Editable();
};

/// Calls its handlers in subscription order, over the list as it stood when the raise began. A handler that throws
/// costs an error line, and the rest are still called. Add and Remove take what a Callback is made from.
template <class Result, class... Args> class BasicEvent : public EventBase {
public:
    using Handler = BasicCallback<Result, Args...>;

    void Add(const Handler& handler) { AddHandler(handler); }
    template <class Owner, class Function> void Add(Owner owner, Function function) {
        AddHandler(Handler(std::move(owner), std::move(function)));
    }

    /// Removes the latest equal subscription, if there is one.
    void Remove(const Handler& handler) { RemoveHandler(handler); }
    template <class Owner, class Method> void Remove(Owner owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "To remove a lambda, keep its Callback.");
        RemoveHandler(Handler(std::move(owner), method));
    }

    bool Contains(const Handler& handler) const { return ContainsHandler(handler); }

    /// An event with a result gives the last handler's, or Result() when there is none.
    Result Raise(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEach([&](const CallbackBase& handler) { Handler::Invoke(handler, args...); });
        } else {
            Result last{};
            ForEach([&](const CallbackBase& handler) { last = Handler::Invoke(handler, args...); });
            return last;
        }
    }

    /// For a caller that handles failures itself: the first handler that throws ends the raise, and its exception
    /// goes on to the caller.
    void RaiseOrThrow(Args... args) const
        requires std::is_void_v<Result>
    {
        const std::shared_ptr<const Handlers> snapshot = handlers_;
        if (!snapshot) return;
        for (const CallbackBase& handler : *snapshot) {
            if (handler) Handler::Invoke(handler, args...);
        }
    }

    /// Calls every handler and answers whether any of them answered true.
    bool RaiseAny(Args... args) const
        requires std::is_same_v<Result, bool>
    {
        bool any = false;
        ForEach([&](const CallbackBase& handler) { any = Handler::Invoke(handler, args...) || any; });
        return any;
    }

private:
    template <class Call> void ForEach(Call call) const {
        const std::shared_ptr<const Handlers> snapshot = handlers_;
        if (!snapshot) return;
        for (const CallbackBase& handler : *snapshot) {
            if (handler) Guard(handler.Owner(), [&] { call(handler); });
        }
    }
};

template <class... Args> using Event = BasicEvent<void, Args...>;
template <class... Args> using BoolEvent = BasicEvent<bool, Args...>;

/// An event for static storage: it loses its handlers when the run ends.
template <class Result, class... Args> class BasicStaticEvent final : public BasicEvent<Result, Args...>, RunScoped {
    void OnHandlerAdded() override { Enlist(); }
    void Reset() override { this->Clear(); }
};

template <class... Args> using StaticEvent = BasicStaticEvent<void, Args...>;
template <class... Args> using StaticBoolEvent = BasicStaticEvent<bool, Args...>;

} // namespace Engine
