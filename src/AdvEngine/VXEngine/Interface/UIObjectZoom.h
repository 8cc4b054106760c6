#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

#include <vector>

namespace Engine::UI {
class Button;
class RectTransform;
class ScrollView;
} // namespace Engine::UI

/// Lets the player look closer at a panel: every marked element gets an invisible button; tapping one scales the
/// panel to twice its size around that element, inside a scroll view, and tapping again brings it back.
class UIObjectZoom : public Engine::Component {
public:
    /// An element and its zoom button.
    struct ZoomableObject {
        Engine::Ref<Engine::UI::RectTransform> Rect;
        Engine::Ref<Engine::UI::Button> Button;
        /// The marker shown on a large element, or none.
        Engine::Ref<Engine::SceneObject> Eye;
    };

    /// Taps on zoom buttons are ignored while it is set (an effect that must not be disturbed is playing).
    static bool ZoomLocked();
    static void SetZoomLocked(bool locked);

    VX::PlatformRestriction Restriction;
    std::vector<ZoomableObject> ZoomableObjects;
    Engine::Ref<Engine::UI::ScrollView> Scroll;
    Engine::Ref<Engine::SceneObject> ButtonPrefub;
    Engine::Ref<Engine::SceneObject> EyeEffectPrefab;
    bool IsInitialized = false;

    bool IsZoomOn() const { return isZoomOn_; }

    /// Switches the component off on a platform that its restriction leaves out.
    void Initialize();
    /// Puts a zoom button (and, on a large element, the marker) on the element; usable two frames later.
    void AddZoomableObject(Engine::Ref<Engine::UI::RectTransform> rect);
    /// Forgets the element and destroys its button and marker.
    void RemoveZoomableObject(Engine::Ref<Engine::UI::RectTransform> rect);
    /// A tap on an element's button: zooms in on it, or back out.
    void OnTextClick(Engine::Ref<Engine::UI::RectTransform> rect);
    void ZoomOn(Engine::Ref<Engine::UI::RectTransform> rect);
    void ResetZoom();
    /// The marker, on elements more than 100 units wide and high.
    Engine::Ref<Engine::SceneObject> ShowEyeEffect(Engine::Ref<Engine::UI::RectTransform> rect);
    void SetZoomButtonsActive(bool active);

private:
    void OnFirstFrame() override;
    void EnterScroll();
    Engine::Routine EnableButtonLater(Engine::Ref<Engine::UI::Button> button);

    bool isZoomOn_ = false;
};
