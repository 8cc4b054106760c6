#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class MovableScreen;
class ZoomableScreen;

/// Groups the pan and the zoom of a view placed in a scene; enabling it puts the view back where it was made.
class ZoomParent : public Component {
public:
    Ref<ZoomableScreen> MyZoomableScreen;
    Ref<MovableScreen> MyMovableScreen;
    Vec3 InitPosition;
    Vec3 InitScale{1, 1, 1};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FindScreens();
};

} // namespace VX
