#include "AdvEngine/AdventureEngine/Cutscenes/CutsceneReplayButton.h"

#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

ENGINE_TYPE(Adv::CutsceneReplayButton, VX::ButtonHandler, SceneName);
ENGINE_TYPE(Adv::CutsceneReplayPlace, Engine::Component, CutsceneCompletedMark);

namespace Adv {

void CutsceneReplayButton::OnButtonClick() {
    if (std::exchange(bClicked, true)) return;
    const Ref<Sequence> replay = CreateAsset<Sequence>("CutsceneReplay");
    replay->AddSequenceEvent(SequenceEvent_RunCutscene::Create(SceneName, /*bFader=*/true));
    replay->AddSequenceEvent(SequenceEvent_WaitFrame::Create());
    replay->AddSequenceEvent(SequenceEvent_WaitFrame::Create());
    replay->AddSequenceEvent(SequenceEvent_LoadPanel::Create("BonusMaterials", /*bFader=*/false,
                                                             /*bUnloadAllScenes=*/true, /*bUnloadGameMenu=*/false));
    replay->AddSequenceEvent(SequenceEvent_LoadPanel::Create("BonusMaterialsCutscenes", /*bFader=*/false,
                                                             /*bUnloadAllScenes=*/false, /*bUnloadGameMenu=*/false));
    if (const Ref<SequenceMB> runner = SequenceMB::Create(replay, nullptr)) runner->Run();
}

void CutsceneReplayButton::Initialize() {
    Ref<CutsceneReplayPlace> place;
    for (Ref<SceneObject> above = Owner().Parent(); above && !place; above = above->Parent()) {
        place = above->GetComponent<CutsceneReplayPlace>();
    }
    if (!place) {
        Log::Error(Owner().Name() + ": CutsceneReplayPlace is not founded in cutscenes replay panel!", &Owner());
        return;
    }
    if (place->CutsceneCompletedMark) place->CutsceneCompletedMark->SetActive(IsCutsceneCompleted());
}

bool CutsceneReplayButton::IsCutsceneCompleted() const { return GameInfoManager::IsCutsceneCompleted(SceneName); }

} // namespace Adv
