/*
 * Keeps an achievement's progress in the profile, under the item's name plus a suffix, and not in
 * the object itself.
 */
#include "AdvEngine/VXEngine/Achievements/Achievement.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::Achievement, VX::CollectionItem, _id, _idXbox, _isProgress, _conditionValue, _isSecret, _platforms);

namespace VX {

int Achievement::ProgressValue() const {
    return Profile::LoadLocalVar<int>(ItemName() + PROGRESS_VALUE_VAR, Location());
}

void Achievement::SetProgressValue(int value) {
    // Saved before the event is raised, so handlers that read ProgressValue() get the new value.
    Profile::SaveLocalVar(ItemName() + PROGRESS_VALUE_VAR, value, Location());
    if (value < _conditionValue) OnItemValueChange.Raise(this);
    // Keeps an earned achievement earned when lower progress is stored later. Before that, with a
    // condition of 10, a value of 7 passes false on and 10 passes true.
    if (Collected()) return;
    const bool reached = value >= _conditionValue;
    if (const Ref<VX::Collection> owner = Collection()) {
        owner->SetItemCollected(this, reached, /*dontShowNotification=*/false, /*IsDone=*/false);
    } else {
        SetCollected(reached);
    }
}

bool Achievement::IsPlatformUse() const { return PlatformRestriction::IsPlatform(_platforms, /*invert=*/false); }

} // namespace VX
