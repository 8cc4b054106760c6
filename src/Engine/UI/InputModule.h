#pragma once

#include "Engine/Scenes/Component.h"
#include "Engine/UI/EventHandlers.h"

#include <optional>

namespace Engine::UI {

class EventSystem;

/// Turns a source of input into interface events. A game may replace it with its own by putting another enabled
/// module beside the event system.
class InputModule : public Component {
public:
    /// Once a frame, when its event system is current.
    virtual void Process(EventSystem& system) = 0;

protected:
    /// Sends a full update for one pointer: hover, press, release, click and drag.
    void ProcessPointer(EventSystem& system, PointerEventData& pointer, bool pressedNow, bool releasedNow);
    /// Sends the move, submit and cancel events to the selected object.
    void ProcessNavigation(EventSystem& system, MoveDirection move, bool submit, bool cancel);
    /// Sends exit to what the pointer leaves and enter to what it comes over, ancestors included.
    static void HandleEnterAndExit(PointerEventData& pointer, Ref<SceneObject> entered);

private:
    /// The pointer's hits, reused frame after frame.
    std::vector<RaycastResult> hits_;
};

/// The default module: one pointer and the keys. The pointer is wherever it was last put, by the system pointer or by
/// a virtual cursor (through SetPointer), so hover never depends on where the system pointer is: the system pointer
/// counts only in frames when it moves or its left button changes, and the first finger only while it touches.
class PointerInputModule : public InputModule {
public:
    /// Puts the pointer at a screen point, pressed or not; the events follow in the next Process.
    void SetPointer(Vec2 screenPoint, bool pressed);
    /// A turn of the wheel, given with the next Process.
    void Scroll(Vec2 delta);
    /// Navigation from the keys or a gamepad, given with the next Process.
    void Navigate(MoveDirection direction);
    void Submit() { submit_ = true; }
    void Cancel() { cancel_ = true; }
    /// Text typed and editing keys, for the selected object; given with the next Process.
    void TypeText(std::string typed);
    void PressEditKey(EditKey key);

    const PointerEventData& Pointer() const { return pointer_; }

    /// Whether the system pointer and keys are read; off for a module fed only by code.
    bool ReadSystemInput = true;

    void Process(EventSystem& system) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadSystem();
    /// The first finger on the screen is the pointer too, pressed while it is down.
    void ReadFirstFinger();
    void TextTyped(const std::string& text) { TypeText(text); }

    struct PointerState {
        Vec2 position;
        bool pressed = false;
    };

    PointerEventData pointer_;
    /// Every change since the last Process, so a press and release between two frames still clicks.
    std::vector<PointerState> queued_;
    bool pressed_ = false;
    std::optional<Vec2> systemPosition_;
    Vec2 scroll_;
    MoveDirection move_ = MoveDirection::None;
    bool submit_ = false;
    bool cancel_ = false;
    /// Typed text and editing keys in order; a key has no text.
    std::vector<std::pair<std::string, std::optional<EditKey>>> typing_;
};

} // namespace Engine::UI
