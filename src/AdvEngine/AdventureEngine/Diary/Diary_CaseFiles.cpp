/*
 * Switches the diary's case files between the list and the private view by activating one
 * container and deactivating the other. The chosen view is kept in a profile variable, which
 * SetMode writes before showing it.
 */
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles.h"

#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles_Private.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_ENUM(Adv::Diary_CaseFiles::CaseFilesModes, CaseFilesList, CaseFilesPrivate);
ENGINE_TYPE(Adv::Diary_CaseFiles, Engine::Component, CaseContainer, CaseContainerPrivate);
ENGINE_TYPE(Adv::Diary_CaseFiles_List, Engine::Component);

namespace Adv {

Diary_CaseFiles::CaseFilesModes Diary_CaseFiles::LastMode() {
    return static_cast<CaseFilesModes>(Profile::LoadGlobalVar<int>(LAST_MODE_VAR, false));
}

void Diary_CaseFiles::SetLastMode(CaseFilesModes mode) {
    Profile::SaveGlobalVar(LAST_MODE_VAR, static_cast<int>(mode), false);
}

// Read again on each enable, so a view saved elsewhere, as FactCollectWatcher does, takes effect
// the next time this is shown.
void Diary_CaseFiles::OnEnable() { OnModeSelected(LastMode()); }

void Diary_CaseFiles::SetMode(CaseFilesModes mode) {
    SetLastMode(mode);
    OnModeSelected(mode);
}

void Diary_CaseFiles::OnModeSelected(CaseFilesModes mode) {
    if (CaseContainer) CaseContainer->Owner().SetActive(mode == CaseFilesModes::CaseFilesList);
    if (CaseContainerPrivate) CaseContainerPrivate->Owner().SetActive(mode == CaseFilesModes::CaseFilesPrivate);
}

} // namespace Adv
