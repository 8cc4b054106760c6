#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"

ENGINE_ENUM(Adv::Diary_Journal::JournalModes, TODO, Journey);
ENGINE_TYPE(Adv::Diary_Journal, Engine::Component, TodoPage, JourneyPage);

namespace Adv {

void Diary_Journal::OnFirstFrame() { SetMode(mode_); }

void Diary_Journal::SetMode(JournalModes mode) {
    mode_ = mode;
    if (TodoPage) TodoPage->SetActive(mode == JournalModes::TODO);
    if (JourneyPage) JourneyPage->SetActive(mode == JournalModes::Journey);
}

} // namespace Adv
