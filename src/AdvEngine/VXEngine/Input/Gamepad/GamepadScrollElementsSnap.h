#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class ScrollView;
}

class ScrollRectEnsureVisible;

namespace VX {

/// Keeps the selected element of its scroll view in sight while the gamepad selects.
class GamepadScrollElementsSnap : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<UI::ScrollView> mScrollRect;
    Ref<ScrollRectEnsureVisible> mScrollSnap;
    Ref<SceneObject> mCurrentSelectedObject;
};

} // namespace VX
