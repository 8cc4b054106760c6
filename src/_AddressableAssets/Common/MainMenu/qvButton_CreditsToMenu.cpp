/*
 * Builds a two-step sequence on a click, the credits cutscene and then the main menu panel, and
 * hands it to a runner. Outside the main menu an enabled automatic play-through triggers the same
 * click at the first frame.
 */
#include "_AddressableAssets/Common/MainMenu/qvButton_CreditsToMenu.h"

#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "_AddressableAssets/Common/_Interface/qvOptions.h"

ENGINE_TYPE(QV1::qvButton_CreditsToMenu, VX::ButtonHandler, MenuOnly);

namespace QV1 {

void qvButton_CreditsToMenu::OnCreate() {
    VX::ButtonHandler::OnCreate();
    if (MenuOnly) MenuOnly->SetActive(qvOptions::IsInMainMenu());
}

void qvButton_CreditsToMenu::OnFirstFrame() {
    const Ref<VX::advAutoPlay> autoPlay = VX::advAutoPlay::Instance();
    // Over the main menu the automatic click is held back, as the credits lead there and would
    // otherwise start again.
    if (autoPlay && autoPlay->GetIsEnabled() && !qvOptions::IsInMainMenu()) OnButtonClick();
}

void qvButton_CreditsToMenu::OnButtonClick() {
    const Ref<VX::Sequence> sequence = CreateAsset<VX::Sequence>("Credits");
    sequence->AddSequenceEvent(VX::SequenceEvent_RunCutscene::Create(CreditsScene, /*bFader=*/true));
    // Added second so that the menu follows the credits; it also unloads all scenes and the game
    // menu.
    sequence->AddSequenceEvent(VX::SequenceEvent_LoadPanel::Create("MainMenu", /*bFader=*/false,
                                                                   /*bUnloadAllScenes=*/true,
                                                                   /*bUnloadGameMenu=*/true));
    if (const Ref<VX::SequenceMB> runner = VX::SequenceMB::Create(sequence, nullptr)) runner->Run();
}

} // namespace QV1
