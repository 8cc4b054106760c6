/*
 * Keeps the mouse's position, buttons, wheel and cursor, and presents the left button as a finger
 * so that it can be handled like a touch. BeginMouseFrame clears what belongs to one frame, and
 * the other InputFeed functions then add to it as events arrive. State is kept even without SDL's
 * video part; only the calls that reach the real pointer are skipped then.
 */
#include "Engine/Input/Mouse.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/PointerSpace.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <memory>

namespace Engine {
namespace {

// Buttons are numbered 0 left, 1 right, 2 middle; IsButton turns away other numbers before they
// reach the bitsets.
constexpr int kButtonCount = 3;

struct FreeCursor {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

struct MouseState {
    Vec2 position;
    std::bitset<kButtonCount> held;
    std::bitset<kButtonCount> wentDown;
    std::bitset<kButtonCount> wentUp;
    // A sum over the frame, since several motion or wheel events may arrive in one.
    Vec2 delta;
    Vec2 wheel;
    bool cursorVisible = true;
    /// The left button as a finger.
    std::optional<Touch> finger;
    double fingerDownTime = 0;
    // The cursor in use is owned here and must outlive its use by SDL.
    std::unique_ptr<SDL_Cursor, FreeCursor> cursor;
    /// A display without pointer shapes (offscreen) says so once, not at every change.
    bool shapeRefused = false;
};

RunStatic<MouseState> mouse;

bool IsButton(int button) { return button >= 0 && button < kButtonCount; }

bool HasPointerDevice() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Takes ownership of the cursor. Null means that SDL could not make one, and the current shape
// then stays.
void UseCursor(SDL_Cursor* cursor) {
    if (!cursor) {
        if (!std::exchange(mouse->shapeRefused, true)) {
            Log::Warning(std::string("The pointer's shape cannot be changed: ") + SDL_GetError());
        }
        return;
    }
    // The new cursor is set before reset frees the old one, so the one in use is never freed.
    SDL_SetCursor(cursor);
    mouse->cursor.reset(cursor);
}

SDL_SystemCursor SystemShape(SystemCursor cursor) {
    switch (cursor) {
    case SystemCursor::Arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case SystemCursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::TextBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case SystemCursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case SystemCursor::Crosshair: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::Move: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::Forbidden: return SDL_SYSTEM_CURSOR_NO;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

namespace Mouse {

Vec2 Position() { return mouse->position; }
bool IsHeld(int button) { return IsButton(button) && mouse->held[button]; }
bool WentDown(int button) { return IsButton(button) && mouse->wentDown[button]; }
bool WentUp(int button) { return IsButton(button) && mouse->wentUp[button]; }
Vec2 Delta() { return mouse->delta; }
bool IsPrimaryHeld() {
    return IsHeld(0) || std::ranges::any_of(Touches::All(), [](const Touch& touch) {
               return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
           });
}
Vec2 Wheel() { return mouse->wheel; }

void Warp(Vec2 position) {
    // A warp is not a movement by the user, so the delta from before is put back after MouseMoved.
    // Going from x 100 to x 500 changes the position but adds nothing to Delta().
    const Vec2 delta = mouse->delta;
    InputFeed::MouseMoved(position);
    mouse->delta = delta;
    if (!HasPointerDevice()) return;
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) return;
    const Vec2 point = PointerSpace::OfWindow(SDL_GetWindowID(window)).ToWindow(position);
    SDL_WarpMouseInWindow(window, RoundToInt(point.x), RoundToInt(point.y));
}

void SetCursor(SystemCursor cursor) {
    if (HasPointerDevice()) UseCursor(SDL_CreateSystemCursor(SystemShape(cursor)));
}

void SetCursorImage(Vec2i size, std::span<const uint32_t> pixels, Vec2i hotspot) {
    if (!HasPointerDevice()) return;
    // A 32 by 32 image needs at least 1024 pixels; an empty size or too few pixels falls back to
    // the arrow, as SDL would otherwise read past the end.
    if (size.x <= 0 || size.y <= 0 || pixels.size() < static_cast<size_t>(size.x) * size.y) {
        SetCursor(SystemCursor::Arrow);
        return;
    }
    // The surface borrows the caller's pixels instead of copying them, and a row is size.x * 4
    // bytes long.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return UseCursor(nullptr);
    UseCursor(
        SDL_CreateColorCursor(surface, std::clamp(hotspot.x, 0, size.x - 1), std::clamp(hotspot.y, 0, size.y - 1)));
    // The cursor has its own copy of the image by now, so the surface can go.
    SDL_FreeSurface(surface);
}

void SetCursorVisible(bool visible) {
    // Remembered even when there is no pointer to show or hide, so IsCursorVisible answers with
    // the last wish.
    mouse->cursorVisible = visible;
    if (HasPointerDevice()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool IsCursorVisible() { return mouse->cursorVisible; }

} // namespace Mouse

namespace InputFeed {

void BeginMouseFrame() {
    MouseState* state = mouse.IfCreated();
    if (!state) return;
    state->wentDown.reset();
    state->wentUp.reset();
    state->wheel = {};
    state->delta = {};
    if (!state->finger) return;
    Touch& finger = *state->finger;
    // A finger that ended or was cancelled stays for the rest of that frame, so readers can see
    // how it finished, and is dropped here at the start of the next.
    if (finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Cancelled) {
        state->finger.reset();
        return;
    }
    finger.phase = TouchPhase::Stationary;
    finger.delta = {};
    // Unscaled time keeps the hold length independent of the game's time scale.
    finger.heldSeconds = Time::UnscaledNow() - state->fingerDownTime;
}

void MouseMoved(Vec2 position) {
    MouseState& state = *mouse;
    if (state.finger && state.finger->phase != TouchPhase::Ended && state.finger->phase != TouchPhase::Cancelled) {
        // Measured from the finger's own last position and added up, so several motions in one
        // frame give their total.
        state.finger->delta += position - state.finger->position;
        state.finger->position = position;
        // Other phases stay as they are; only a resting finger becomes a moving one.
        if (state.finger->phase == TouchPhase::Stationary) state.finger->phase = TouchPhase::Moved;
    }
    state.delta += position - state.position;
    state.position = position;
}

void MouseButtonChanged(int button, bool down) {
    if (!IsButton(button)) return;
    MouseState& state = *mouse;
    // A repeated state changes nothing, which also covers a release that arrives after
    // CancelMouseFinger has cleared the button.
    if (state.held[button] == down) return;
    state.held[button] = down;
    (down ? state.wentDown : state.wentUp)[button] = true;
    if (button != 0) return;
    if (down) {
        // A new press replaces the previous finger, even one that ended earlier in the same frame.
        state.finger = Touch{.finger = 0, .position = state.position, .start = state.position};
        state.fingerDownTime = Time::UnscaledNow();
    } else if (state.finger) {
        state.finger->phase = TouchPhase::Ended;
    }
}

void WheelTurned(Vec2 turns) { mouse->wheel += turns; }

std::optional<Touch> MouseFinger() {
    MouseState* state = mouse.IfCreated();
    return state ? state->finger : std::nullopt;
}

// The buttons are cleared here, so a later release is ignored by MouseButtonChanged and the finger
// stays cancelled instead of ending like a finished click.
void CancelMouseFinger() {
    MouseState* state = mouse.IfCreated();
    if (!state) return;
    state->held.reset();
    if (state->finger) state->finger->phase = TouchPhase::Cancelled;
}

void ResetCursor() {
    MouseState* state = mouse.IfCreated();
    if (!state || !state->cursor) return;
    // While video is up, SDL goes back to its default cursor before ours is freed. Once video has
    // shut down, SDL has freed its cursors itself, and freeing this one again would be a double
    // free.
    if (HasPointerDevice()) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        state->cursor.reset();
    } else {
        (void)state->cursor.release(); // Went with the system.
    }
}

} // namespace InputFeed
} // namespace Engine
