/*
 * Hides the recording player's area each time the private case-file view is enabled.
 */
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles_Private.h"

ENGINE_TYPE(Adv::Diary_CaseFiles_Private, Engine::Component, PlayerContainer);

namespace Adv {

void Diary_CaseFiles_Private::OnEnable() {
    if (PlayerContainer) PlayerContainer->SetActive(false);
}

} // namespace Adv
