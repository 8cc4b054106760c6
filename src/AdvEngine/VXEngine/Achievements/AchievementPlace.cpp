/*
 * Shows a row of stars for an achievement's tiers: with five stars, a count of 3 and 1 earned, the
 * first three appear and only the first has its marks on. Without a group all stars are hidden.
 */
#include "AdvEngine/VXEngine/Achievements/AchievementPlace.h"

ENGINE_TYPE(VX::AchievementPlace, VX::CollectionItemPlace, ItemProgress, ItemProgressBackground, ItemStars);

namespace VX {

void AchievementPlace::SetStars(int count, int earned, bool hasGroup) {
    for (int index = 0; index < static_cast<int>(ItemStars.size()); ++index) {
        const Ref<SceneObject> star = ItemStars[index];
        if (!star) continue;
        const bool shown = hasGroup && index < count;
        star->SetActive(shown);
        if (!shown) continue;
        for (const Ref<SceneObject>& mark : star->Children()) mark->SetActive(index < earned);
    }
}

} // namespace VX
