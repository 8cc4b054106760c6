/*
 * Builds a sequence that plays a cutscene and then brings the player back, and runs it at once.
 * The way back depends on the level and chapter current at the moment of the call: that level with
 * its chapter's diary panel, or the bonus panels when there is no level. A door works once in its
 * component's life, because the started flag is never cleared.
 */
#include "_AddressableAssets/Common/Scripts/BonusMaterials/qvCutsceneDoor.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

ENGINE_TYPE(VX::qvCutsceneDoor, Engine::Component, RunCutscene);

namespace VX {

void qvCutsceneDoor::RunCutscene() {
    // Testing and setting the flag in one step keeps a second click from starting a second
    // sequence.
    if (std::exchange(bStarted, true)) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    // Read now: the cutscene unloads the level.
    const std::string level = game->GetCurrentLevelName();
    const std::string chapter = game->GetCurrentChapterName();

    const Ref<Sequence> door = CreateAsset<Sequence>("CutsceneDoor");
    door->AddSequenceEvent(SequenceEvent_RunCutscene::Create("Main_Sisters_Corridor_2", /*bFader=*/true));
    if (!level.empty()) {
        door->AddSequenceEvent(
            SequenceEvent_RunLevel::Create(level, /*bFader=*/true, /*bZoom=*/false, /*bUnloadAllPanels=*/true));
        // A chapter "X" loads the panel "Diary_X"; an empty one would ask for "Diary_", so the
        // step is left out.
        if (!chapter.empty()) {
            door->AddSequenceEvent(SequenceEvent_LoadPanel::Create("Diary_" + chapter, false, false, false));
        }
    } else {
        door->AddSequenceEvent(SequenceEvent_LoadPanel::Create("Bonus_Materials", /*bFader=*/false,
                                                               /*bUnloadAllScenes=*/true, /*bUnloadGameMenu=*/false));
        door->AddSequenceEvent(SequenceEvent_LoadPanel::Create("Diary_BonusMaterials", false, false, false));
    }
    if (const Ref<SequenceMB> runner = SequenceMB::Create(door, nullptr)) runner->Run();
}

} // namespace VX
