#pragma once

#include "AdvEngine/VXEngine/Effects/FadeObjectBase.h"

namespace VX {

class SceneOperation;

/// Plays its effect when its scene is unloaded with a fade; the unload waits for it.
class FadeoutObject : public FadeObjectBase {
public:
    /// Registered from creation to destruction, in creation order.
    static const std::vector<Ref<FadeoutObject>>& GetFadeOutList();
    /// Registers it, once.
    void Init();

    /// An operation to let go on after the fade; nothing sets it.
    std::shared_ptr<SceneOperation> _operation;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AnimationEnd() override;
    Routine ProceedNextFrame();

    bool _inited = false;
};

} // namespace VX
