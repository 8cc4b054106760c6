#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_ENUM(Adv::Diary_Journal::JournalModes, TODO, Journey);
ENGINE_TYPE(Adv::Diary_Journal, Engine::Component, TODOContainer, TODOButton, TODOCollection, JourneyContainer,
            JourneyButton, JourneyCollection);

namespace Adv {

Diary_Journal::JournalModes Diary_Journal::LastMode() {
    return static_cast<JournalModes>(Profile::LoadGlobalVar<int>(LAST_MODE_VAR, false));
}

void Diary_Journal::SetLastMode(JournalModes mode) {
    Profile::SaveGlobalVar(LAST_MODE_VAR, static_cast<int>(mode), false);
}

void Diary_Journal::OnEnable() {
    // Raised before LastMode() is read, so a listener can still change the saved page.
    OnBeforeSelectLastModeBroadcast.Raise(this);
    OnModeSelected(LastMode());
}

void Diary_Journal::SetMode(JournalModes mode) {
    const Ref<Collection> collection = mode != JournalModes::TODO ? JourneyCollection : TODOCollection;
    if (!collection) {
        Log::Error(Owner().Name() + ": Diary_Journal::SetMode: collection is not selected!");
    } else if (!collection->GetAllCollectedItems().empty()) {
        SetLastMode(mode);
    }
    OnModeSelected(mode);
}

void Diary_Journal::OnModeSelected(JournalModes mode) {
    const bool todo = mode == JournalModes::TODO;
    if (TODOContainer) TODOContainer->SetActive(todo);
    if (JourneyContainer) JourneyContainer->SetActive(!todo);
    if (TODOButton) TODOButton->SetButtonEnabled(!todo);
    if (JourneyButton) JourneyButton->SetButtonEnabled(todo);
}

} // namespace Adv
