/*
 * Overrides one authored flag on the component's first frame, so its value from the template does
 * not last.
 */
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"

ENGINE_TYPE(Adv::advAdventureParams, Engine::Component, WrongItemHintID, WrongHintCount, WrongHintEffectPrefab,
            InitialLocations, ReturnItemAfterActionAnim, UseWideScreenGamelayMenu);

namespace Adv {

void advAdventureParams::OnFirstFrame() { ReturnItemAfterActionAnim = false; }

} // namespace Adv
