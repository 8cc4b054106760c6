/*
 * Reads and writes a difficulty through the virtual Current and Store, which let one base serve
 * both the game's and the minigames' level. Creation notes the starting level and brings the label
 * and toggles in line; while enabled, the toggles are set again on each scene unload event. Direct
 * choices are remembered until destruction, when a difference from the start is raised as an
 * event.
 */
#include "AdvEngine/VXEngine/Interface/Options/DifficultySelector.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::DifficultySelectorBase, Engine::Component, DifficultyLabel, DifficultyTextPrefix, toggles, RefreshLabel,
            SelectCasual, SelectAdvance, SelectExpert, DifficultyNextClick, DifficultyPrevClick);
ENGINE_TYPE(VX::DifficultySelector, VX::DifficultySelectorBase);
ENGINE_TYPE(VX::DifficultyMinigameSelector, VX::DifficultySelectorBase);

namespace VX {

void DifficultySelectorBase::OnCreate() {
    // Both start equal, so a panel closed without a direct choice raises nothing.
    mDiffAtStart = mDiffAtSelect = Current();
    RefreshLabel();
    SceneUpdate(nullptr);
}

void DifficultySelectorBase::OnEnable() { ScenesLoader::OnSceneUnload.Add(this, &DifficultySelectorBase::SceneUpdate); }

void DifficultySelectorBase::OnDisable() {
    ScenesLoader::OnSceneUnload.Remove(this, &DifficultySelectorBase::SceneUpdate);
}

void DifficultySelectorBase::OnDestroy() {
    // Only the first and last levels count: choosing another level and then the starting one again
    // raises nothing.
    if (mDiffAtStart != mDiffAtSelect) RaiseAtClose(mDiffAtSelect, mDiffAtStart);
}

void DifficultySelectorBase::RefreshLabel() {
    if (!DifficultyLabel) return;
    // Level 2 with the prefix "Diff" gives the term "Diff2", so each level's number needs its own
    // term.
    DifficultyLabel->SetTerm(DifficultyTextPrefix + std::to_string(static_cast<int>(Current())));
    DifficultyLabel->OnLocalize(/*force=*/true);
}

void DifficultySelectorBase::SceneUpdate(Ref<RootObject> /*root*/) {
    if (toggles.empty()) return;
    const size_t index = static_cast<size_t>(Current());
    // Toggles must be listed in the numeric order of the levels. A level beyond the list falls
    // back to the first toggle.
    const Ref<UI::Toggle> toggle = index < toggles.size() ? toggles[index] : toggles.front();
    if (toggle) toggle->SetIsOn(true);
}

void DifficultySelectorBase::Select(Difficulty difficulty) {
    mDiffAtSelect = difficulty;
    Store(difficulty);
}

// Leaves mDiffAtSelect alone, so cycling by itself is not reported at close. Adding the level
// count keeps the remainder from going negative: with three levels, a step back from 0 gives (0 -
// 1 + 3) % 3 = 2.
void DifficultySelectorBase::Step(int by) {
    const int levels = GameManager::NumDifficultyLevels;
    const int next = (static_cast<int>(Current()) + by + levels) % levels;
    Store(static_cast<Difficulty>(next));
    RefreshLabel();
}

void DifficultySelectorBase::DifficultyNextClick() { Step(+1); }

void DifficultySelectorBase::DifficultyPrevClick() { Step(-1); }

DifficultySelector::Difficulty DifficultySelector::Current() const { return GameManager::Instance()->GetDifficulty(); }

void DifficultySelector::Store(Difficulty difficulty) { GameManager::Instance()->SetDifficulty(difficulty); }

void DifficultySelector::RaiseAtClose(Difficulty selected, Difficulty atStart) {
    OnNewDifficultyAtClose.Raise(selected, atStart);
}

DifficultyMinigameSelector::Difficulty DifficultyMinigameSelector::Current() const {
    return GameManager::Instance()->GetDifficultyMG();
}

void DifficultyMinigameSelector::Store(Difficulty difficulty) { GameManager::Instance()->SetDifficultyMG(difficulty); }

void DifficultyMinigameSelector::RaiseAtClose(Difficulty selected, Difficulty atStart) {
    OnNewDifficultyMG_AtClose.Raise(selected, atStart);
}

} // namespace VX
