/*
 * Turns a charge click into a skip of the current level through BtnSkip, provided the cursor is
 * shown and a GameManager exists.
 */
#include "AdvEngine/Minigames/Interface/SkipButtonNew.h"

#include "AdvEngine/Minigames/Interface/BtnSkip.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

ENGINE_TYPE(Minigames::SkipButtonNew, VX::ButtonChargeVisual);

namespace Minigames {

void SkipButtonNew::OnCreate() {
    ButtonChargeVisual::OnCreate();
    // One counter per level.
    ChargeType = VX::ChargeType::Minigame;
}

void SkipButtonNew::OnButtonChargeClick() {
    ButtonChargeVisual::OnButtonChargeClick();
    if (PlayerCursor::IsHided()) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    // Expert alone does not refuse the skip: in single-level mode it still goes through.
    if (game->GetDifficultyMG() == GameManager::GameDifficulty::Expert && !game->IsSingleLevelMode()) return;
    BtnSkip::SkipCurrentLevel();
}

} // namespace Minigames
