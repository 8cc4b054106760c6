#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/Scenes/Component.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

/// Moves its content inside a viewport by dragging, the wheel or its scroll bars. Nothing is laid out automatically:
/// the content's size is what its author gave it.
class ScrollView : public Component, public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    Ref<RectTransform> Content;
    /// The visible window, usually with a clip mask; the view's own rectangle when unset.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    /// Canvas units per step of the wheel.
    float ScrollSensitivity = 20;
    /// Raised with the normalised position whenever the content moves.
    AuthoredEvent<Vec2> OnValueChanged;

    /// 0,0 shows the lower left end of the content, 1,1 the upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Ref<RectTransform> View() const;
    /// The content's box and the viewport's, both in the viewport's space.
    std::pair<Rect, Rect> Boxes() const;
    /// Moves the content by canvas units, kept inside its ends.
    void MoveContent(Vec2 offset);
    void UpdateScrollbars();
    void FromHorizontalBar(float value);
    void FromVerticalBar(float value);

    Vec2 lastPosition_{-1, -1};
};

} // namespace Engine::UI
