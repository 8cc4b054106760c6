/*
 * Sets what the gallery pages and the replay cards show. The gallery component listens to its page
 * changer while enabled and swaps the tape strips on each change. The best-time component reads
 * global profile variables once, on its first frame, so later changes to them do not reach a card
 * already shown. The two replay buttons look for their card's place component among the parents
 * and set its marks; without one they log an error and change nothing.
 */
#include "_AddressableAssets/Common/Scripts/BonusMaterials/BonusPages.h"

#include "AdvEngine/Minigames/Replay/ReplayDifficultySelector.h"
#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <cstdio>

ENGINE_TYPE(QV1::BonusMaterial_Cutscenes, Engine::Component, pageChanger, Scotch_left, Scotch_right, Scotch_leftOne);
ENGINE_TYPE(QV1::BonusBestTime, Engine::Component, TimeVarName, Text, ReadyAchiev, NotAchiev, MinigameAchiev);
ENGINE_TYPE(RH1::rh1HOReplayPlace, Adv::HOReplayPlace, MinigameTimeMark);
ENGINE_TYPE(RH1::rh1HOReplayButton, Adv::HOReplayButton);
ENGINE_TYPE(RH1::rh1MinigameReplayPlace, Minigames::MinigameReplayPlace, MinigameTimeMark);
ENGINE_TYPE(RH1::rh1MinigameReplayButton, Minigames::MinigameReplayButton);

namespace QV1 {
namespace {

// An unset object is skipped, so a layout may leave out a strip.
void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

} // namespace

void BonusMaterial_Cutscenes::OnEnable() {
    if (pageChanger) pageChanger->OnPageChange.Add(this, &BonusMaterial_Cutscenes::OnPageChange);
}

void BonusMaterial_Cutscenes::OnDisable() {
    if (pageChanger) pageChanger->OnPageChange.Remove(this, &BonusMaterial_Cutscenes::OnPageChange);
}

// A page below 3 shows the pair of strips, page 3 shows the single one, and a page above 3 would
// show none. The old page does not matter, since all three strips are set on each change.
void BonusMaterial_Cutscenes::OnPageChange(int /*oldPage*/, int newPage) {
    Show(Scotch_left, newPage < 3);
    Show(Scotch_right, newPage < 3);
    Show(Scotch_leftOne, newPage == 3);
}

std::string BonusBestTime::FormatTime(float seconds) {
    // The cast drops the fraction, so 125.9 becomes 125 and prints as "2:05". Minutes are not
    // carried into hours: 3725 prints as "62:05".
    const int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void BonusBestTime::OnFirstFrame() {
    // Only what finished levels record: their best time and their clean finish (no skip, no hint).
    const std::string timeVar = TimeVarName + "BestTime";
    // An empty name would look up the bare "BestTime", so it counts as having no time, and the
    // text is then cleared.
    const bool hasTime = !TimeVarName.empty() && VX::Profile::IsGlobalVarExist(timeVar, false);
    if (Text) Text->SetText(hasTime ? FormatTime(VX::Profile::LoadGlobalVar<float>(timeVar, false)) : "");
    // The two marks work only as a pair. The time is already written by now, so a card without
    // marks still shows it.
    if (!ReadyAchiev || !NotAchiev) return;
    // Only the variable's existence counts, its value is not read.
    const std::string cleanVar = TimeVarName + (MinigameAchiev ? "PZ_WithoutSkip" : "HO_WithoutHint");
    const bool reached = VX::Profile::IsGlobalVarExist(cleanVar, false);
    ReadyAchiev->SetActive(reached);
    NotAchiev->SetActive(!reached);
}

} // namespace QV1

namespace RH1 {

void rh1HOReplayButton::Initialize() {
    // Inactive parents are searched too, so a card can be prepared while it is still hidden.
    const Ref<rh1HOReplayPlace> place = Owner().GetComponentInParents<rh1HOReplayPlace>(Inactive::Include);
    if (!place) {
        Log::Error(Owner().Name() + ": rh1HOReplayPlace is not founded in replay panel!", this);
        return;
    }
    if (place->HOCompletedMark) place->HOCompletedMark->SetActive(IsHOCompleted());
    if (place->MinigameTimeMark) place->MinigameTimeMark->SetActive(false);
}

void rh1MinigameReplayButton::Initialize() {
    const Ref<rh1MinigameReplayPlace> place = Owner().GetComponentInParents<rh1MinigameReplayPlace>(Inactive::Include);
    if (!place) {
        Log::Error(Owner().Name() + ": MinigameReplayPlace is not founded in replay panel!", this);
        return;
    }
    DifficultySelector = place->difficultySelect;
    if (DifficultySelector) {
        // The selector belongs to the place, so a card without difficulties has to hide it and
        // disable its buttons explicitly.
        DifficultySelector->SetVisible(DifferentDifficulties);
        DifficultySelector->SetButtonsEnabled(DifferentDifficulties);
    }
    if (place->MinigameCompletedMark) place->MinigameCompletedMark->SetActive(IsMinigameCompleted());
    if (place->MinigameTimeMark) place->MinigameTimeMark->SetActive(false);
}

} // namespace RH1
