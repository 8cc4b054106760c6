#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {
class RootObject;
class SceneOperationBase;
} // namespace VX

namespace QV1 {

/// The peephole close-up: looking through it is the door tutorial's next stage, and leaving any close-up ends it.
class IntroGlazokZoom : public Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnZoomClose(Ref<VX::RootObject> root, std::shared_ptr<VX::SceneOperationBase> operation);

    bool subscribed_ = false;
};

} // namespace QV1
