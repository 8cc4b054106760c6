#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

namespace VX {

class IAdsManager;

/// What an ads lock stands in front of.
enum class AdsObjectType : int32_t { Hint = 0, Skip = 1, Transition = 2 };

/// The rewarded-ads gate of a hint or skip button. With ads switched off, as in this build, it never locks and never
/// takes a click.
class AdsLockObject : public Component {
public:
    AdsObjectType ObjectType = AdsObjectType::Hint;
    /// Shown while locked, and while not.
    Ref<SceneObject> AdsVisible;
    Ref<SceneObject> AdsNotVisible;

    bool IsAdsEnabled() const;
    bool IsLocked();
    /// True when the gate took the click (an advert is shown instead).
    bool OnClick();
    void UpdateVisual();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static IAdsManager& Manager();
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void OnAdsShown(bool shown);
};

} // namespace VX
