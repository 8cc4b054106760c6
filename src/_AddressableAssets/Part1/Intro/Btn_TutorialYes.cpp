/*
 * Records the acceptance of help, tells listeners, starts a SceneTutorial if one is found, then
 * unloads the panel.
 */
#include "_AddressableAssets/Part1/Intro/Btn_TutorialYes.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Tutorials/SceneTutorial.h"

ENGINE_TYPE(QV1::Btn_TutorialYes, VX::ButtonHandler);

namespace QV1 {

void Btn_TutorialYes::OnButtonClick() {
    // Must precede the event: IntroRoom::OnAnswer takes the answer from the profile, not from the
    // button.
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    OnAnswer.Raise();
    if (const Ref<SceneTutorial> tutorial = FindComponent<SceneTutorial>()) tutorial->StartTutorial();
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadByName("Question", false);
}

} // namespace QV1
