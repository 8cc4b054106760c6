/*
 * Records the refusal of help, tells listeners, then turns tutorials off and unloads the panel.
 */
#include "_AddressableAssets/Part1/Intro/Btn_TutorialNo.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(QV1::Btn_TutorialNo, VX::ButtonHandler);

namespace QV1 {

void Btn_TutorialNo::OnButtonClick() {
    // Saved before the event, because IntroRoom::OnAnswer reads the answer back from the profile.
    Profile::SaveGlobalVar("InteractiveHelp", false, false);
    OnAnswer.Raise();
    TutorialsManager::SetIsTutorialsSkipped(true);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadByName("Question", false);
}

} // namespace QV1
