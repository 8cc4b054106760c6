#pragma once

#include "AdvEngine/Game.h"

class UIObjectZoom;

/// Marks a panel element that the panel's zoom can look closer at, while the element is enabled.
class UIZoomableObject : public Engine::Component {
public:
    Engine::Ref<UIObjectZoom> ZoomManager;

private:
    void OnEnable() override;
    void OnDisable() override;
};
