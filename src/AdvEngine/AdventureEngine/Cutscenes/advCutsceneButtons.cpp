/*
 * Handles the two buttons of a cutscene's panel. A skip click takes the cutscene from the panel,
 * or else searches for one, skips it and reports its scene name. A full-screen tap is handed to
 * the panel, which counts taps towards showing the skip button.
 */
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneButtons.h"

#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneInterface.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

ENGINE_TYPE(Adv::advCutsceneSkipButton, VX::ButtonHandler, CutSceneInterface);
ENGINE_TYPE(Adv::advCutsceneFullscreenButton, VX::ButtonHandler, CutSceneInterface);

namespace Adv {

void advCutsceneSkipButton::OnButtonClick() {
    if (bClicked) return;
    bClicked = true;
    Ref<advCutscene> cutscene = CutSceneInterface ? CutSceneInterface->Cutscene : nullptr;
    if (!cutscene) cutscene = FindComponent<advCutscene>();
    if (!cutscene) return;
    // Taken before the skip, whose end handlers may take the scene down.
    const std::string sceneName = cutscene->Owner().Root()->Name();
    cutscene->CutsceneSkip();
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CutsceneSkip, {sceneName});
}

void advCutsceneFullscreenButton::OnButtonClick() {
    if (!CutSceneInterface) {
        Log::Error("advCutsceneFullscreenButton:: CutSceneInterface not selected!", this);
        return;
    }
    CutSceneInterface->OnScreenClick();
}

} // namespace Adv
