/*
 * Loads the diary panel of the current chapter on a click, for instance "Diary_A" for a chapter
 * "A", unless gameplay or buttons are locked or the cursor is hidden.
 */
#include "AdvEngine/AdventureEngine/Interface/advDiaryButton.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(Adv::advDiaryButton, VX::ButtonHandler);

namespace Adv {

void advDiaryButton::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->IsGameplayLocked() || game->IsButtonsLocked() || PlayerCursor::IsHided()) return;
    const std::string chapter = game->GetCurrentChapterName();
    // Outside a level there is no chapter, and so no diary to open.
    if (!chapter.empty() && chapter != "NULL") GameScenesManager::Instance()->LoadPanel(PanelPrefix + chapter);
    // The cursor is reset even when no panel was loaded.
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
}

} // namespace Adv
