#include "AdvEngine/AdventureEngine/Interface/DiaryJournalButtons.h"

#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"

ENGINE_TYPE(Adv::Diary_Journal_JourneyButton, VX::ButtonHandler, journal);
ENGINE_TYPE(Adv::Diary_Journal_TODOButton, VX::ButtonHandler, journal);

namespace Adv {

void Diary_Journal_JourneyButton::OnButtonClick() {
    if (journal) journal->SetMode(Diary_Journal::JournalModes::Journey);
}

void Diary_Journal_TODOButton::OnButtonClick() {
    if (journal) journal->SetMode(Diary_Journal::JournalModes::TODO);
}

} // namespace Adv
