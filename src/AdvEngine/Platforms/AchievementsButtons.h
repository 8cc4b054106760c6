#pragma once

#include "AdvEngine/Game.h"

// Buttons of the games service: its achievements screen and the sign-in state.

namespace VX {

/// Opens the service's achievements screen when signed in; otherwise signs in and turns automatic sign-in back on.
class UI_AchievementsButton : public Component {
public:
    void OnPress();
};

/// Shows "sign in" or "sign out" after the games service's state, checked every second.
class GPButtonLogin : public Component {
public:
    Ref<SceneObject> mLabelLogin;
    Ref<SceneObject> mLabelLogout;
    float timeToUpdate = 0;

    /// Never raised in this build; the feedback form listens to it.
    static inline StaticEvent<> OnLogin;

    void UpdateStatus();
    void OnClick();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The sign-in button of a store this build does not serve: it takes itself away.
class AmazonButtonLogin : public Component {
public:
    Ref<SceneObject> mLabelLogin;
    Ref<SceneObject> mLabelLogout;
    Ref<SceneObject> iconToDisable;
    float timeToUpdate = 0;

    void OnClick() {}

private:
    void OnFirstFrame() override;
};

} // namespace VX
