#pragma once

#include "Engine/Scenes/Component.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI {

class InputModule;

/// Sends the pointer and navigation to widgets. Several may exist; one is current, and only it processes its input
/// module each frame. Widgets take pointer events but do not swallow them: scene gestures still see every touch.
class EventSystem : public Component {
public:
    /// Selected when the event system becomes current.
    Ref<SceneObject> FirstSelected;
    bool SendNavigationEvents = true;
    /// Pixels that the pointer must move while pressed before a drag begins.
    float DragThreshold = 10;

    /// The current one; none when no event system is enabled.
    static Ref<EventSystem> Current();
    static void SetCurrent(Ref<EventSystem> system);

    Ref<SceneObject> CurrentSelected() const { return selected_; }
    /// Deselects the old object, then selects the new one. Nested calls while selecting are ignored.
    void SetSelected(Ref<SceneObject> object);
    bool IsSelecting() const { return selecting_; }

    /// Every widget under the screen point that takes rays, nearest first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    /// The same into `hits`, keeping its capacity: the pointer's test made every frame.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& hits) const;
    /// True when the point is over a widget that takes rays.
    bool IsPointerOverWidget(Vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

    /// The enabled input module on this object, if any.
    Ref<InputModule> CurrentInputModule() const;

    /// A click made by code, as if the pointer pressed and let go on the object: down, up and click go to the nearest
    /// handlers from it up. Answers whether something took the click.
    static bool Click(Ref<SceneObject> object);

    /// Runs the current event system's input module once: the interface's part of the frame's input.
    static void ProcessCurrent();

    /// While blocked, the pointer finds no widget and no drag moves, and keys, navigation and typing reach nothing:
    /// hover ends, and a press made before is let go without a click. Clicks made by code still work.
    static void SetInputBlocked(bool blocked);
    static bool IsInputBlocked();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> selected_;
    bool selecting_ = false;
    /// Reused by each ray test.
    mutable std::vector<Ref<Graphic>> graphics_;
};

} // namespace Engine::UI
