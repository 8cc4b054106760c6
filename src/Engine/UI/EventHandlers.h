#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class EventSystem;
class Graphic;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { None, Left, Up, Right, Down };

/// One object hit by a ray from the pointer, nearest first in RaycastAll.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    /// Where the ray met the object's plane.
    Vec3 worldPosition;
    /// Larger is drawn later, so nearer.
    int drawIndex = 0;
};

/// What a handler is told about the event being sent.
struct EventData {
    /// Set by a handler that has dealt with the event, for senders that stop there.
    bool used = false;
};

/// A pointer (the mouse, a finger or the gamepad's virtual cursor) as the event system sees it. Screen pixels, origin
/// at the lower left.
struct PointerEventData : EventData {
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    /// The first object hit, whether it handles anything or not.
    RaycastResult current;
    RaycastResult pressRaycast;
    /// What the pointer is over: the entered object and its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pointerEnter;
    /// The object that took the press and will get the click.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
};

struct AxisEventData : EventData {
    MoveDirection direction = MoveDirection::None;
    Vec2 vector;
};

// A component takes an event by deriving from its handler.

struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};
struct PointerExitHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;

protected:
    ~PointerExitHandler() = default;
};
struct PointerDownHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;

protected:
    ~PointerDownHandler() = default;
};
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;

protected:
    ~PointerUpHandler() = default;
};
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;

protected:
    ~PointerClickHandler() = default;
};
struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& event) = 0;

protected:
    ~BeginDragHandler() = default;
};
struct DragHandler {
    virtual void OnDrag(PointerEventData& event) = 0;

protected:
    ~DragHandler() = default;
};
struct EndDragHandler {
    virtual void OnEndDrag(PointerEventData& event) = 0;

protected:
    ~EndDragHandler() = default;
};
struct ScrollHandler {
    virtual void OnScroll(PointerEventData& event) = 0;

protected:
    ~ScrollHandler() = default;
};
struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;

protected:
    ~SelectHandler() = default;
};
struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;

protected:
    ~DeselectHandler() = default;
};
struct SubmitHandler {
    virtual void OnSubmit(EventData& event) = 0;

protected:
    ~SubmitHandler() = default;
};
struct CancelHandler {
    virtual void OnCancel(EventData& event) = 0;

protected:
    ~CancelHandler() = default;
};
struct MoveHandler {
    virtual void OnMove(AxisEventData& event) = 0;

protected:
    ~MoveHandler() = default;
};
/// The keys that edit text, beside the characters typed.
enum class EditKey { Backspace, Delete, Left, Right, Home, End };

/// Takes what the player types while the object is selected.
struct TextInputHandler {
    virtual void OnTextInput(std::string_view typed) = 0;
    virtual void OnEditKey(EditKey key) = 0;

protected:
    ~TextInputHandler() = default;
};
/// Lets an object refuse rays at some points, as a round button does outside its circle.
struct RaycastFilter {
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

} // namespace Engine::UI
