/*
 * Forwards the conflict panel's two buttons to Profile::ResolveConflict, where true keeps the
 * device's profiles and false takes the cloud's.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/UICloudSaveDialogue.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::UICloudSaveDialogue, Engine::Component, ToCloud, FromCloud);

namespace VX {

void UICloudSaveDialogue::ToCloud() { Profile::ResolveConflict(true); }
void UICloudSaveDialogue::FromCloud() { Profile::ResolveConflict(false); }

} // namespace VX
