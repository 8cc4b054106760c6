#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>

namespace VX {

class ScreenGestureBase;

/// Runs the user-report path on touch platforms: a new one at each main-menu start, stepped every frame.
class ScreenGestureManager : public SingletonMB<ScreenGestureManager> {
public:
    /// None on platforms without the path.
    std::shared_ptr<ScreenGestureBase> userReportGesture;

    /// Whether this build runs the path: touch platforms outside the Korean-only edition.
    static bool IsAvailable();

private:
    void OnCreate() override;
    void InnerDestroy() override;
    void OnFrame() override;
    void HandleMainMenuStart();

    bool subscribed_ = false;
};

} // namespace VX
