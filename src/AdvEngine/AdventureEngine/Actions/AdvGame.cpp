/*
 * Registers the References asset with the engine, field by field, and fetches it by its resource
 * name. The fetch keeps no pointer of its own: it asks Resources on each call.
 */
#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(Adv::References, Engine::Asset, actionsManager_, sceneManager_, advActionsManager_, advInventoryManager_,
            advCursorsManager_, tutorialsManager_, achievements_, sequencesManager_);

namespace Adv {

Ref<References> AdvGame::GetReferences() { return Resources::Load<References>("References"); }

} // namespace Adv
