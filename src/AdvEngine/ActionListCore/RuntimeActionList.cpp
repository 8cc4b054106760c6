/*
 * Counts plays up in Play and down in EndCutscene: with two pending, the first end leaves 1 and
 * only the second reaches the manager.
 */
#include "AdvEngine/ActionListCore/RuntimeActionList.h"

#include "AdvEngine/ActionListCore/ActionListAsset.h"

ENGINE_TYPE(Adv::RuntimeActionList, Adv::ActionList);

namespace Adv {

void RuntimeActionList::Play(Ref<ActionListAsset> asset) {
    if (!asset || asset->actions.empty()) return;
    ++numRunning;
    actions = asset->actions;
    Interact();
}

void RuntimeActionList::EndCutscene() {
    if (--numRunning > 0) return;
    ActionList::EndCutscene();
}

} // namespace Adv
