#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// One effects camera above every other (depth 200), from the resource "CameraFXTop".
class CameraFXTop : public SingletonMB<CameraFXTop> {
public:
    static constexpr float kDepth = 200;

private:
    void OnFirstFrame() override;
};

} // namespace VX
