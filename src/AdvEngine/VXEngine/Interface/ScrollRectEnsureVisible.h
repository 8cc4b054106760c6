#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class RectTransform;
class ScrollView;
} // namespace Engine::UI

/// Glides a scroll view's content until an element sits in the middle of the view (gamepad navigation of lists).
class ScrollRectEnsureVisible : public Engine::Component {
public:
    /// Kept for content; the glide always takes its own smoothing time.
    float AnimTime = 0.15f;
    bool Snap = true;
    /// The rectangle whose centre elements are brought to: the view's mask.
    Engine::Ref<Engine::UI::RectTransform> MaskTransform;

    /// Starts gliding toward the element, cancelling a glide under way (whose callback is then not called).
    void CenterOnItem(Engine::Ref<Engine::UI::RectTransform> target, Engine::Callback<> finished = {});
    /// The world position of a rectangle's centre.
    static Engine::Vec3 GetWidgetWorldPoint(const Engine::UI::RectTransform& rect);
    /// A world point in a rectangle's local space.
    static Engine::Vec3 GetWorldPointInWidget(const Engine::UI::RectTransform& rect, Engine::Vec3 worldPoint);
    /// Clamps a normalised position that went past 0 or 1; false when it did.
    bool CheckOutNormalizedPosition();

private:
    void OnCreate() override;
    Engine::Routine Glide(Engine::Vec3 goal, Engine::Callback<> finished);

    Engine::Ref<Engine::UI::ScrollView> mScrollRect;
    Engine::Ref<Engine::UI::RectTransform> mScrollTransform;
    Engine::Ref<Engine::UI::RectTransform> mContent;
};
