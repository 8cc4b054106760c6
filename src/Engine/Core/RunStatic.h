#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// What RunStatic and StaticEvent share: a place on the list of things to reset when the run ends.
class RunScoped {
public:
    RunScoped(const RunScoped&) = delete;
    RunScoped& operator=(const RunScoped&) = delete;

    /// Resets everything used since the last call, newest first. Answers whether there was anything.
    static bool ResetAll();

protected:
    constexpr RunScoped() = default;
    ~RunScoped() = default;

    void Enlist();

private:
    virtual void Reset() = 0;

    RunScoped* next_ = nullptr;
    bool enlisted_ = false;
};

/// A static variable that belongs to the run: made on first use, gone when the run ends. Main thread only.
template <class T> class RunStatic final : RunScoped {
public:
    RunStatic() = default;
    explicit RunStatic(T initial) : create_([initial = std::move(initial)] { return new T(initial); }) {}

    T& operator*() { return value_ ? *value_ : Create(); }
    T* operator->() { return &**this; }

    RunStatic& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

    /// Null if this run has not used the value, for frame steps that need not wake an idle module.
    T* IfCreated() { return value_; }

private:
    T& Create() {
        value_ = create_ ? create_() : new T();
        Enlist();
        return *value_;
    }

    void Reset() override { delete std::exchange(value_, nullptr); }

    T* value_ = nullptr;
    std::function<T*()> create_;
};

} // namespace Engine
