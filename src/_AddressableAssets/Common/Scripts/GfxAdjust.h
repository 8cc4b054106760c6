#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class CanvasScaler;
class RectTransform;
} // namespace Engine::UI

// Small components that fit the gameplay menu and the panels, authored for 1280 x 720, to the screen's shape, once,
// when their object is made or its scene is built.

/// The debug panel's scaler follows the height on very wide screens.
class GfxAdjustDebugPanelCanvas : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasScaler> MyDiaryCanvasScaler;

private:
    void OnCreate() override;
};

/// The gameplay menu's frame: a 1280-wide column on wide screens, a full-width 720-high band on others.
class GfxAdjustGameplayMenuAnchors : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> MyRectTransform;

private:
    void OnFirstFrame() override;
};

/// The menu's arrows: at the top edge on wide screens, at the left edge on others.
class GfxAdjustGameplayMenuArrowsAnchors : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> MyRectTransform;

private:
    void OnFirstFrame() override;
};

/// The menu's fog: at the bottom edge on wide screens, a 720-high band on others.
class GfxAdjustGameplayMenuFogAnchors : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> MyRectTransform;

private:
    void OnFirstFrame() override;
};

/// A strip along the menu's bottom edge keeps the share of the scene's height that it covers on 16:9. A wide scene is
/// drawn to the screen's height while the menu follows its width, so on screens wider than 16:9 the strip is scaled
/// down by the ratio of the two, about its anchor on the bottom edge; it never grows past its authored size.
class GfxAdjustGameplayMenuBottom : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> MyRectTransform;

private:
    void OnFirstFrame() override;
};

/// The HUD root's scaler: a shorter reference on ultra-wide screens, matched by height there.
class GfxAdjustGameplayMenuRoot : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasScaler> MyCanvasScaler;

private:
    void OnCreate() override;
};

/// A panel's scaler follows the height on wide screens, the width on others.
class GfxAdjustPanelCanvas : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasScaler> MyCanvasScaler;

private:
    void OnCreate() override;
};

/// The bonus-material panels' scaler: by height on wide screens, nearer the width on others.
class GfxAdjustPanelCanvasBM : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasScaler> MyCanvasScaler;

private:
    void OnCreate() override;
};

/// Wide panels: a 1600-wide reference on very narrow-height screens, shrinking or expanding elsewhere.
class GfxAdjustPanelCanvasPW : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasScaler> MyCanvasScaler;

private:
    void OnCreate() override;
};

/// A zoom window's picture fitted to the screen's shape: on a wide screen stretched by FactorX (unless KeepOnWide is
/// set and the screen is narrower than WideAspectLimit), on others by FactorY. The zoom applies the pair itself.
class GfxAdjustView : public Engine::Component {
public:
    bool Scale = true;
    float FactorX = 1;
    float FactorY = 1;
    bool KeepOnWide = false;
    float WideAspectLimit = 1.7f;

    /// The stretch for the current screen, starting from (1, 1).
    Engine::Vec2 Correction() const;

private:
    void OnCreate() override;
};

/// A full-screen rectangle sized to the screen's shape at a height of 720.
class GfxAdjustRectTransform : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> MyTransform;

private:
    void OnCreate() override;
};
