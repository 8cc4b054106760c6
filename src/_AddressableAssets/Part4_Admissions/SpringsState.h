#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace QV1 {

/// Shows the springs of the lock only once their action has run, from the room's first frame on.
class SpringsState : public Component {
public:
    Ref<Adv::advActionMB> SetSptingsAction;
    Ref<SceneObject> Springs;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply();
    void HandleAction(Ref<Adv::advAction> action);
};

} // namespace QV1
