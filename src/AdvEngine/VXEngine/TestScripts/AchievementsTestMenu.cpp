/*
 * Lists the platform's achievements in a dropdown and sets the chosen one collected or not
 * collected. The list is filled once, on the first frame, and the text of its selected option is
 * the sole link back to the collection: Add and Remove look the item up again by that text each
 * time.
 */
#include "AdvEngine/VXEngine/TestScripts/AchievementsTestMenu.h"

#include "AdvEngine/Platforms/SteamManagerV2.h"
#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "Engine/UI/Dropdown.h"

ENGINE_TYPE(VX::AchievementsTestMenu, Engine::Component, Dropdown, Add, Remove);

namespace VX {

void AchievementsTestMenu::OnFirstFrame() {
    // Tested on the first frame alone; an unset flag switches the whole object off before the list
    // is touched.
    if (!*SteamManagerV2::IschievementReceived) {
        Owner().SetActive(false);
        return;
    }
    const Ref<Achievements> achievements = Achievements::GetInstance();
    if (!achievements) return;
    std::vector<std::string> names;
    for (const Ref<CollectionItem>& item : achievements->Items) {
        // The cast gives null for an item of another type, which keeps it out of the list.
        const Ref<Achievement> achievement = item.As<Achievement>();
        if (achievement && achievement->IsPlatformUse()) names.push_back(item->ItemName());
    }
    Dropdown->ClearOptions();
    Dropdown->AddOptions(names);
}

std::string AchievementsTestMenu::SelectedName() const {
    // Valid indices run from 0 to size - 1, so with 3 options a value of 3 yields the empty name.
    if (!Dropdown || Dropdown->Value() < 0 || Dropdown->Value() >= static_cast<int>(Dropdown->Options.size()))
        return {};
    return Dropdown->Options[Dropdown->Value()].Text;
}

void AchievementsTestMenu::Add() {
    const Ref<Achievements> achievements = Achievements::GetInstance();
    const std::string name = SelectedName();
    if (!achievements || !achievements->GetItem(name)) return;
    achievements->SetItemCollected(name, /*IsCollected=*/true, /*dontShowNotification=*/false, /*isDone=*/true);
}

void AchievementsTestMenu::Remove() {
    const Ref<Achievements> achievements = Achievements::GetInstance();
    const std::string name = SelectedName();
    if (!achievements || !achievements->GetItem(name)) return;
    achievements->SetItemCollected(name, /*IsCollected=*/false, /*dontShowNotification=*/false, /*isDone=*/false);
}

} // namespace VX
