/*
 * Fits the collection views to achievements with tiers and progress. AchievementsVisual drops
 * items of other platforms, shows each group as a single place holding its current tier, and
 * clears the bars of places given up. AchievementItemVisual draws the stars for a single shown
 * item. Both rely on the place being an AchievementPlace and leave the extra parts alone when it
 * is not. In the grid, the base class draws the item first and the achievement parts are added on
 * top.
 */
#include "AdvEngine/VXEngine/Achievements/AchievementVisuals.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/AchievementPlace.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::AchievementItemVisual, VX::CollectionItemVisual);
ENGINE_TYPE(VX::AchievementsVisual, VX::CollectionVisual);

namespace VX {
namespace {

/// The member count of the item's group and its 1-based place in it; both 0 without a group.
std::pair<int, int> TierOf(const Collection& collection, const Ref<CollectionItem>& item) {
    const Ref<CollectionItem> group = collection.GetItemGroup(item);
    if (!group) return {0, 0};
    const std::vector<Ref<CollectionItem>>& members = group->ItemsInGroup();
    const int size = static_cast<int>(members.size());
    const auto found = std::ranges::find(members, item);
    // The second of three members gives {3, 2}. An item that is missing from its group's list
    // counts as the last, {3, 3}.
    return {size, found == members.end() ? size : static_cast<int>(found - members.begin()) + 1};
}

// The bar and its background are shown only for a progress achievement.
void ShowProgress(const Ref<AchievementPlace>& place, const Ref<Achievement>& achievement) {
    const bool progress = achievement && achievement->IsProgress();
    if (place->ItemProgress) {
        place->ItemProgress->SetActive(progress);
        const Ref<UI::Image> fill = place->ItemProgress->GetComponentInChildren<UI::Image>(Inactive::Include);
        if (progress && fill) {
            const int condition = achievement->ConditionValue();
            // A stored 7 of 10 fills 0.7 of the bar; the conversion to float avoids an integer
            // division that would give 0. A condition of 0 or less gives an empty bar instead of a
            // division by it.
            const float ratio = condition > 0 ? float(achievement->ProgressValue()) / float(condition) : 0.0f;
            // A collected achievement shows a full bar whatever progress is stored, as it may have
            // been earned without it or lowered since.
            fill->SetFillAmount(achievement->Collected() ? 1.0f : ratio);
        }
    }
    if (place->ItemProgressBackground) place->ItemProgressBackground->SetActive(progress);
}

} // namespace

void AchievementItemVisual::OnItemShow(Ref<CollectionItem> item) {
    if (!collection) return;
    const Ref<AchievementPlace> place = placeholder.As<AchievementPlace>();
    if (!place || place->ItemStars.empty()) return;
    const auto [size, index] = TierOf(*collection, item);
    // The stars mark the item's own tier, not how many tiers are collected: the second of three
    // lights two stars.
    place->SetStars(size, index, size > 0);
}

void AchievementsVisual::OnFirstFrame() {
    for (const Ref<CollectionItemPlace>& place : placeholders) {
        if (const Ref<AchievementPlace> achievementPlace = place.As<AchievementPlace>()) {
            if (achievementPlace->ItemProgress) achievementPlace->ItemProgress->SetActive(false);
            if (achievementPlace->ItemProgressBackground) achievementPlace->ItemProgressBackground->SetActive(false);
        }
    }
    // The base call comes after the bars are hidden, so a bar switched on during that call stays
    // on.
    CollectionVisual::OnFirstFrame();
}

void AchievementsVisual::InitializeItems() {
    CollectionVisual::InitializeItems();
    // Filters the list that the base call leaves in items, so it must run after it. Items that are
    // not achievements stay.
    std::erase_if(items, [](const Ref<CollectionItem>& item) {
        const Ref<Achievement> achievement = item.As<Achievement>();
        return achievement && !achievement->IsPlatformUse();
    });
}

// For a group, counts the collected members from the front and shows the first one still open.
// With two of three collected, earned is 2 and the third is shown; with all three, the index is
// held at the last. A gap ends the count: collected, open, collected gives 1.
void AchievementsVisual::OnItemShow(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) {
    Ref<CollectionItem> shown = item;
    bool collected = false;
    int size = 0;
    int earned = 0;
    if (item->IsGroup()) {
        const std::vector<Ref<CollectionItem>>& members = item->ItemsInGroup();
        // An empty group leaves the place untouched and keeps the index below from becoming -1.
        if (members.empty()) return;
        size = static_cast<int>(members.size());
        while (earned < size && members[earned] && members[earned]->Collected()) ++earned;
        shown = members[std::min(earned, size - 1)];
        // A group counts as collected from its first earned tier on, so its buttons and colour
        // change although the tier shown may still be open.
        collected = earned > 0;
    } else {
        collected = item->Collected();
    }
    if (!shown) return;
    // The base class gets the chosen member, not the group, so the place presents that tier.
    CollectionVisual::OnItemShow(shown, place);
    const Ref<AchievementPlace> achievementPlace = place.As<AchievementPlace>();
    if (!achievementPlace) return;
    ShowProgress(achievementPlace, shown.As<Achievement>());
    // An item outside a group has size 0 and hides all stars.
    achievementPlace->SetStars(size, earned, item->IsGroup());
    if (place->DisableButtonsNotCollectedItem) {
        for (const Ref<ButtonBase>& button : place->Owner().GetComponentsInChildren<ButtonBase>(Inactive::Include)) {
            button->SetButtonEnabled(collected);
        }
    }
    if (place->ChangeColorNotCollectedItem) {
        const Rgba colour = collected ? place->CollectedItemColor : place->NotCollectedItemColor;
        for (const Ref<UI::Image>& image : place->Owner().GetComponentsInChildren<UI::Image>()) image->SetColor(colour);
    }
}

void AchievementsVisual::OnItemDestroy(Ref<CollectionItemPlace> place) {
    CollectionVisual::OnItemDestroy(place);
    if (const Ref<AchievementPlace> achievementPlace = place.As<AchievementPlace>()) {
        // The bars are hidden along with the item, so a place that is emptied does not go on
        // showing its progress.
        if (achievementPlace->ItemProgress) achievementPlace->ItemProgress->SetActive(false);
        if (achievementPlace->ItemProgressBackground) achievementPlace->ItemProgressBackground->SetActive(false);
    }
}

} // namespace VX
