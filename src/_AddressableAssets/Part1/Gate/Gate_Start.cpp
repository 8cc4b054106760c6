/*
 * Sets the animator's Act1 flag on the first frame if the bound action is already executed; if
 * anything is unset, nothing changes.
 */
#include "_AddressableAssets/Part1/Gate/Gate_Start.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(QV1::Gate_Start, Engine::Component, action, anim);

namespace QV1 {

void Gate_Start::OnFirstFrame() {
    if (!action || !action->Action() || !action->Action()->IsExecuted() || !anim) return;
    anim->SetBool("Act1", true);
}

} // namespace QV1
