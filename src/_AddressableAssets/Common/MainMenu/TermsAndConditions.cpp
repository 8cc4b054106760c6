/*
 * Opens the terms panel at the first frame unless acceptance is on record, and records it when the
 * accept button is clicked.
 */
#include "_AddressableAssets/Common/MainMenu/TermsAndConditions.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(QV1::TermAndConditionsActivator, Engine::Component);
ENGINE_TYPE(QV1::qvAcceptLegal, VX::ButtonHandler);

namespace QV1 {

bool TermAndConditionsActivator::IsAccepted() {
    // Only the variable's existence counts, not its value, so storing false under this name would
    // also pass as accepted.
    return VX::Profile::IsGlobalVarExist(LegalTermsAndConditionsAccepted, /*bCommon=*/true);
}

void TermAndConditionsActivator::OnFirstFrame() {
    if (IsAccepted()) return;
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel("Terms_Conditions", /*manualRunOperation=*/false);
}

void qvAcceptLegal::OnButtonClick() {
    VX::Profile::SaveGlobalVar(TermAndConditionsActivator::LegalTermsAndConditionsAccepted, true, /*bCommon=*/true);
    // Saves at once, without waiting for a later save of the profile.
    VX::Profile::Save();
}

} // namespace QV1
