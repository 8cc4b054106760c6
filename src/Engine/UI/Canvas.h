#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scenes/Component.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

enum class CanvasMode { ScreenOverlay, ScreenCamera };

/// The top of a tree of widgets. A top overlay canvas lies on the screen, a world unit for a pixel from the lower left,
/// and is drawn above every camera; overlay canvases draw by their sort order. A top camera canvas covers the view of
/// its camera, just in front of it, and that camera draws its widgets among the sprites by the renderers' one order:
/// later siblings on top. A nested canvas only groups.
class Canvas : public Component, public ScreenLayer {
public:
    CanvasMode Mode = CanvasMode::ScreenOverlay;
    /// For ScreenCamera; without an enabled one it behaves as an overlay.
    Ref<Camera> WorldCamera;
    /// World units in front of the camera.
    float PlaneDistance = 1;
    /// Among overlay canvases, the higher draws on top. On a camera canvas, the sorting order of its widgets (those
    /// without one of their own): a higher one draws over sprites and other canvases of a lower one.
    int SortOrder = 0;

    /// A top canvas drawn above the cameras, in screen pixels.
    bool IsOverlay() const;
    bool IsScreenLayer() const override { return IsOverlay(); }
    int ScreenOrder() const override { return SortOrder; }

    bool IsRoot() const;
    /// The top canvas above this one, or itself.
    Ref<Canvas> RootCanvas() const;
    /// Canvas units per screen pixel are its inverse.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    /// Every enabled top canvas of the loaded scenes, from the one drawn first.
    static std::vector<Ref<Canvas>> RootCanvases();
    /// The same into `roots`, keeping its capacity.
    static void RootCanvases(std::vector<Ref<Canvas>>& roots);
    /// Lays out every top canvas for the screen's size now, as each frame does before it draws.
    static void UpdateAll(Vec2i screen);
    /// The size the canvases were last laid out for, in pixels.
    static Vec2i ScreenSize();

    /// The camera that shows this top canvas; none for an overlay.
    Ref<Camera> ViewCamera() const;

    /// Where a screen point (pixels, origin lower left) lies on this canvas's plane, in world space.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 world) const;

private:
    void OnEnable() override;
    void Fit(Vec2i screen);
    /// Hands a changed sort order to the widgets that took the old one.
    void PassSortOrder();

    float scaleFactor_ = 1;
    int passedSortOrder_ = 0;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatch { MatchWidthOrHeight, Expand, Shrink };

/// Sets its canvas's scale factor from the screen's size against a reference size.
class CanvasScaler : public Component {
public:
    ScaleMode Mode = ScaleMode::ConstantPixelSize;
    Vec2 ReferenceResolution{1280, 720};
    ScreenMatch Match = ScreenMatch::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height, in between on a logarithmic scale.
    float MatchWidthOrHeight = 0;
    float ScaleFactor = 1;

    /// The scale factor for a screen of that size.
    float FactorFor(Vec2i screen) const;
};

/// Fades a subtree and can make it ignore the pointer. Nested groups multiply their alpha; any group that does not
/// block rays or is not interactable wins, unless a group below ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    /// What the groups above an object, itself included, make of it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect For(const SceneObject& object);

    /// Has the selectables below every group whose say on them changed since the last call show their state again, so
    /// that a group made interactable or not shows so in the next picture.
    static void ShowChanges();

private:
    /// What the group said when its selectables last showed it; -1 before they have.
    int shown_ = -1;
};

} // namespace Engine::UI
