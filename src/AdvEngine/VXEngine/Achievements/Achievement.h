#pragma once

#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

namespace VX {

/// An achievement: an item of the achievements collection with a platform mask and, for a progress one, a value
/// that earns it once it reaches the condition value.
class Achievement : public CollectionItem {
public:
    using ItemValueChangeHandler = Callback<Ref<Achievement>>;
    /// Progress was stored below the condition value.
    static inline StaticEvent<Ref<Achievement>> OnItemValueChange;

    static constexpr const char* PROGRESS_VALUE_VAR = "_ProgressValue";

    int id() const { return _id; }
    int idXbox() const { return _idXbox; }
    bool IsProgress() const { return _isProgress; }
    int ConditionValue() const { return _conditionValue; }
    bool IsSecret() const { return _isSecret; }
    PlatformsEnum Platform() const { return _platforms; }

    int ProgressValue() const;
    /// Stores the progress and earns the achievement once it reaches the condition value; never takes it back.
    void SetProgressValue(int value);
    /// Whether the achievement exists on the running platform.
    bool IsPlatformUse() const;

private:
    int _id = 0;
    int _idXbox = -1;
    bool _isProgress = false;
    int _conditionValue = 0;
    bool _isSecret = false;
    PlatformsEnum _platforms = PlatformsEnum::All;
};

} // namespace VX
