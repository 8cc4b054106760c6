#pragma once

#include "Engine/Core/Object.h"

#include <array>
#include <cstring>
#include <memory>

namespace Engine {

/// The part of a callback that does not depend on its signature: who owns it and how it compares.
class CallbackBase {
public:
    /// True when a call would run something: a function is set and its owner has not been destroyed.
    explicit operator bool() const { return target_ && (!target_->weakOwner.IsSet() || target_->weakOwner); }

    /// Copies are equal, and so are two bindings of one method to one owner.
    friend bool operator==(const CallbackBase& a, const CallbackBase& b) {
        if (a.target_ == b.target_) return true;
        return a.target_ && b.target_ && a.target_->identity.IsNamed() && a.target_->identity == b.target_->identity;
    }

    /// The engine object that owns this callback, if it has one.
    RefBase Owner() const { return target_ ? target_->weakOwner : RefBase(); }

protected:
    struct Identity {
        uintptr_t owner = 0;
        std::array<uintptr_t, 2> function{};

        bool IsNamed() const { return function[0] != 0; }
        bool operator==(const Identity&) const = default;
    };

    struct Target {
        virtual ~Target() = default;

        RefBase weakOwner;
        Identity identity;
    };

    /// Methods and plain functions have an identity; a lambda equals only copies of its own callback.
    template <class Function> static Identity Identify(uintptr_t owner, const Function& function) {
        Identity identity{owner};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof identity.function);
            std::memcpy(identity.function.data(), &function, sizeof function);
        }
        return identity;
    }

    static const std::shared_ptr<Target>& TargetOf(const CallbackBase& callback) { return callback.target_; }

    std::shared_ptr<Target> target_;
};

/// An owner plus a function. The owner is one of:
///   - `this` or a Ref to an engine object: the callback does nothing once the object is destroyed;
///   - `this` or a shared_ptr of a plain object: the callback keeps the object alive;
///   - KeepAlive(this): the callback still runs after the object is destroyed.
/// The function is a method of the owner or a lambda, and may leave out all of the arguments. A lambda that captures
/// `this` must name its owner. Calling an empty callback does nothing and answers Result().
template <class Result, class... Args> class BasicCallback : public CallbackBase {
public:
    BasicCallback() = default;
    BasicCallback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_base_of_v<BasicCallback, Function> &&
                 (std::is_invocable_v<Function&, Args&...> || std::is_invocable_v<Function&>))
    BasicCallback(Function function) {
        const Identity identity = Identify(0, function);
        target_.reset(new FunctionTarget<Function>(std::move(function)));
        target_->identity = identity;
    }

    template <class T, class Function> BasicCallback(T* owner, Function function) {
        if constexpr (std::is_base_of_v<Object, T>) {
            *this = BasicCallback(Ref(owner), std::move(function));
        } else {
            *this = BasicCallback(std::shared_ptr<T>(owner->shared_from_this(), owner), std::move(function));
        }
    }

    template <class T, class Function> BasicCallback(Ref<T> owner, Function function) {
        if (!owner.IsSet()) return;
        BindTo(owner, owner.Serial(), std::move(function));
        target_->weakOwner = owner;
    }

    template <class T, class Function> BasicCallback(Pinned<T> owner, Function function) {
        BindTo(owner, Ref(owner.Get()).Serial(), std::move(function));
    }

    template <class T, class Function> BasicCallback(std::shared_ptr<T> owner, Function function) {
        if (owner) BindTo(owner, reinterpret_cast<uintptr_t>(owner.get()), std::move(function));
    }

    /// Exceptions pass through to the caller.
    Result operator()(Args... args) const { return Invoke(*this, args...); }

private:
    template <class, class...> friend class BasicEvent;

    struct TypedTarget : Target {
        virtual Result Call(Args&... args) = 0;
    };

    template <class Function> struct FunctionTarget final : TypedTarget {
        explicit FunctionTarget(Function function) : function(std::move(function)) {}
        Result Call(Args&... args) override { return CallFunction(function, args...); }

        Function function;
    };

    template <class Holder, class Function> struct OwnedTarget final : TypedTarget {
        OwnedTarget(Holder owner, Function function) : owner(std::move(owner)), function(std::move(function)) {}

        Result Call(Args&... args) override {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                return CallFunction(function, args...);
            } else if constexpr (std::is_invocable_v<Function, decltype(owner.operator->()), Args&...>) {
                return static_cast<Result>((owner.operator->()->*function)(args...));
            } else {
                return static_cast<Result>((owner.operator->()->*function)());
            }
        }

        Holder owner;
        Function function;
    };

    template <class Function> static Result CallFunction(Function& function, Args&... args) {
        if constexpr (std::is_invocable_v<Function&, Args&...>) {
            return static_cast<Result>(function(args...));
        } else {
            return static_cast<Result>(function());
        }
    }

    template <class Holder, class Function> void BindTo(Holder owner, uintptr_t ownerKey, Function function) {
        const Identity identity = Identify(ownerKey, function);
        target_.reset(new OwnedTarget<Holder, Function>(std::move(owner), std::move(function)));
        target_->identity = identity;
    }

    /// Holds on to the target: the call may overwrite the callback that it came from.
    static Result Invoke(const CallbackBase& callback, Args&... args) {
        if (!callback) return Result();
        const std::shared_ptr<Target> target = TargetOf(callback);
        return static_cast<TypedTarget&>(*target).Call(args...);
    }
};

template <class... Args> using Callback = BasicCallback<void, Args...>;
template <class... Args> using BoolCallback = BasicCallback<bool, Args...>;

} // namespace Engine
