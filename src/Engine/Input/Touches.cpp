/*
 * Keeps the list of fingers that the Touches functions show and that InputFeed changes.
 * BeginTouchFrame must run before a frame's finger events: it drops the touches that ended in the
 * last frame and resets the others, and the events then add movement and set phases. Ended and
 * cancelled touches stay listed until that next call.
 */
#include "Engine/Input/Touches.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputFeed.h"

#include <algorithm>

namespace Engine {
namespace {

struct Finger {
    int64_t id = 0;
    double downTime = 0;
};

// The two lists run in step: whatever is added to or erased from one must be at the same index in
// the other.
struct TouchState {
    std::vector<Touch> touches;
    /// Beside each touch.
    std::vector<Finger> fingers;
};

RunStatic<TouchState> touchState;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

/// The lowest number no finger on the screen has.
int FreeFingerNumber(const std::vector<Touch>& touches) {
    // With fingers 0 and 2 on the screen this gives 1. Touches that are over do not hold their
    // number, even while still listed.
    for (int number = 0;; ++number) {
        if (std::ranges::none_of(touches, [&](const Touch& touch) { return touch.finger == number && !IsOver(touch); }))
            return number;
    }
}

// Skips touches that are over, so an id that comes down again within the frame gets a new touch
// beside the ended one. The pointer holds only until the list next grows or shrinks.
Touch* Find(int64_t id) {
    TouchState& state = *touchState;
    for (size_t i = 0; i < state.fingers.size(); ++i) {
        if (state.fingers[i].id == id && !IsOver(state.touches[i])) return &state.touches[i];
    }
    return nullptr;
}

} // namespace

namespace Touches {

int Count() { return static_cast<int>(All().size()); }

Touch At(int index) {
    const std::vector<Touch>& touches = All();
    return index >= 0 && index < Count() ? touches[index] : Touch{};
}

const std::vector<Touch>& All() { return touchState->touches; }

} // namespace Touches

namespace InputFeed {

void BeginTouchFrame() {
    TouchState* state = touchState.IfCreated();
    if (!state) return;
    // From the back, so that erasing does not shift the entries still to be looked at.
    for (size_t i = state->touches.size(); i-- > 0;) {
        if (!IsOver(state->touches[i])) continue;
        state->touches.erase(state->touches.begin() + static_cast<ptrdiff_t>(i));
        state->fingers.erase(state->fingers.begin() + static_cast<ptrdiff_t>(i));
    }
    for (size_t i = 0; i < state->touches.size(); ++i) {
        Touch& touch = state->touches[i];
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
        touch.heldSeconds = Time::UnscaledNow() - state->fingers[i].downTime;
    }
}

void FingerDown(int64_t id, Vec2 position) {
    // A finger already down is not listed twice; a second press only moves it.
    if (Find(id)) return FingerMoved(id, position);
    TouchState& state = *touchState;
    state.touches.push_back({.finger = FreeFingerNumber(state.touches), .position = position, .start = position});
    state.fingers.push_back({id, Time::UnscaledNow()});
}

void FingerMoved(int64_t id, Vec2 position) {
    Touch* touch = Find(id);
    if (!touch) return;
    // Added up, since a finger may move several times in one frame.
    touch->delta += position - touch->position;
    touch->position = position;
    // A touch that began in this frame stays Began, though its delta grows.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void FingerUp(int64_t id, Vec2 position) {
    Touch* touch = Find(id);
    if (!touch) return;
    // The last stretch of movement still counts in delta; the phase is set afterwards, so that
    // Ended is what remains.
    FingerMoved(id, position);
    touch->phase = TouchPhase::Ended;
}

void CancelFingers() {
    TouchState* state = touchState.IfCreated();
    if (!state) return;
    for (Touch& touch : state->touches) {
        if (!IsOver(touch)) touch.phase = TouchPhase::Cancelled;
    }
}

} // namespace InputFeed
} // namespace Engine
