#pragma once

#include "Engine/Core/Callback.h"

#include <memory>
#include <vector>

namespace Engine {

class Routine;

/// Something that a routine can wait for: `co_await` a shared_ptr to it. Asked once per frame.
class Waitable {
public:
    virtual ~Waitable() = default;
    virtual bool IsDone() const = 0;
};

/// What a routine waits for. It can be stored, returned and awaited any number of times; an empty one lasts a frame.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition, Work, Routine };

    Wait() = default;
    Wait(std::nullptr_t) {}
    /// A routine that has been started is waited for. One that has not runs as part of the routine that awaits it.
    Wait(const Routine& routine);
    template <std::derived_from<Waitable> T>
    Wait(std::shared_ptr<T> work) : kind_(work ? Kind::Work : Kind::Frame), work_(std::move(work)) {}

    Wait(Kind kind, float seconds, std::shared_ptr<Waitable> work = {})
        : kind_(kind), seconds_(seconds), work_(std::move(work)) {}

private:
    friend class RoutineState;

    Kind kind_ = Kind::Frame;
    float seconds_ = 0;
    std::shared_ptr<Waitable> work_;
};

inline Wait NextFrame() { return {}; }
/// After the picture has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
/// Game seconds, and at least until the next frame. Frozen while time is stopped.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// A condition is tested at once and then every frame; if it already holds, the routine goes straight on.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

} // namespace Engine
