#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Input/Keyboard.h"

#include <string>
#include <string_view>

namespace Engine {

/// Input made up at the level of the system's own events, for tests and replays: it goes through everything that real
/// input goes through, and arrives in the next frame's input step. Positions are screen pixels, origin bottom left.
namespace InputInjection {

void MouseMove(Vec2 position);
/// Moves there first.
void MouseButton(Vec2 position, int button, bool down);
void Wheel(Vec2 turns);
void KeyPress(Key key, bool down);
void Text(std::string_view text);
/// `finger` is any number that stays the same from down to up.
void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);
void Focus(bool focused);
/// The window was uncovered: the window system asks for its picture again.
void Exposed();
void QuitRequest();

} // namespace InputInjection

/// A gamepad that exists only in this process, plugged in from creation until Unplug or destruction. Elements are
/// named as in the input map; sticks take -1 to 1 with up and right positive, triggers 0 to 1. Only during a run.
class VirtualGamepad {
public:
    explicit VirtualGamepad(std::string name = "Virtual Gamepad");
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// The joystick id that the input map will know it by.
    int Id() const { return id_; }
    void Press(std::string_view element) { Set(element, 1); }
    void Release(std::string_view element) { Set(element, 0); }
    void Set(std::string_view element, float value);
    void Unplug();

private:
    int id_ = -1;
    int deviceIndex_ = -1;
    void* joystick_ = nullptr;
};

} // namespace Engine
