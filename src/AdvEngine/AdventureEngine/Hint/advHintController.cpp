/*
 * Passes hint requests along a chain until one link answers, and sends answers out through static
 * events. Both directions can be intercepted: a handler that returns true ends the matter there.
 */
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"

namespace Adv {

void advHintController::HintRequest() {
    if (OnHintRequest.HasListeners() && OnHintRequest.Raise()) return;

    // A copy: a controller's hint may load or unload scenes.
    const std::vector<Ref<advHOControllerBase>> controllers = advHOControllerBase::GetHOControlles();
    for (const Ref<advHOControllerBase>& controller : controllers) {
        // The first controller that returns true ends the search, so the map is asked only when
        // none of them did.
        if (controller && controller->IsActiveAndEnabled() && controller->Hint()) return;
    }
    // The map logs its reason when it finds nothing.
    if (const Ref<advMap> map = advMap::Instance()) map->Hint();
}

void advHintController::HintAnswer(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove) {
    if (OnAnswer.HasListeners() && OnAnswer.Raise(target, item, bMove)) return;
    OnHint.Raise(target, item, bMove);
}

// Separate from the overload above: it raises OnHint2 and not OnHint, so listeners of OnHint do
// not hear of this answer.
void advHintController::HintAnswer(Ref<advActionMB> zone, Ref<advAction> action) {
    if (OnAnswer2.HasListeners() && OnAnswer2.Raise(zone, action)) return;
    OnHint2.Raise(zone, action);
}

} // namespace Adv
