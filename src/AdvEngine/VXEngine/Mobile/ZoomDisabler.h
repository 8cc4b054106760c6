#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

namespace VX {

class ZoomableObject;

/// On chosen platforms, zooms the scene's pinch view out over FadeTime and keeps its pinch off while enabled.
class ZoomDisabler : public Component {
public:
    PlatformRestriction Restriction;
    float FadeTime = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ZoomOut();

    Ref<ZoomableObject> mZoomableObject;
};

} // namespace VX
