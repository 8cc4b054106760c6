/*
 * Follows a chain from the running list to a scene name: the list must be an advInteraction with a
 * zone whose action names a target. A break in the chain is logged and the move dropped, yet the
 * list ends all the same, because End returns -1 whatever Run did.
 */
#include "AdvEngine/ActionListCore/Steps/advActionMoveToDefault.h"

#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Adv::advActionMoveToDefault, Adv::Action, bZoom);

namespace Adv {

advActionMoveToDefault::advActionMoveToDefault() {
    title = "Adv: Change Scene (default)";
    numSockets = 0;
}

float advActionMoveToDefault::Run(ActionParams param) {
    const Ref<advInteraction> interaction = param.ActionList.As<advInteraction>();
    if (!interaction) {
        Log::Error("advActionMoveToDefault.Run: interaction == null", this);
        return 0;
    }
    const Ref<advActionMB> zone = interaction->Action;
    if (!zone) {
        Log::Error("advActionMoveToDefault.Run: interaction.Action == null", interaction.Get());
        return 0;
    }
    const Ref<advAction> action = zone->Action();
    if (!action) {
        Log::Error("advActionMoveToDefault.Run: interaction.Action.Action == null", zone.Get());
        return 0;
    }
    const std::string& target = action->MoveToSceneName();
    // The text "NULL" counts as no target, just like an empty name.
    if (target.empty() || target == "NULL") {
        Log::Error("advActionMoveToDefault.Run: interaction.Action.Action.MoveToSceneName = NULL", action.Get());
        return 0;
    }
    if (const Ref<GameManager> game = GameManager::Instance()) {
        // With bZoom true the call gets bFader false and bWindowZoom true; with bZoom false, the
        // reverse. The bZoom argument comes from the zone's action instead.
        game->StartLevel(target, /*bFader=*/!bZoom, /*bWindowZoom=*/bZoom, /*bZoom=*/action->bMoveZoom(),
                         /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
    }
    return 0;
}

int32_t advActionMoveToDefault::End(const std::vector<Ref<Action>>& /*actions*/) { return -1; }

} // namespace Adv
