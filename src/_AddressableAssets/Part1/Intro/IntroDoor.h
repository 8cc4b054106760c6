#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {
class LongTouchObject;
class Tutorial;
} // namespace VX

namespace QV1 {

/// The lodging door: first teaches the long touch (on touch screens), then where to look through the door. The door
/// tutorial stays away while the lock zone's action is executed.
class IntroDoor : public Component {
public:
    static constexpr const char* LongTouchTutorialName = "Mobile_LongTouch";
    static constexpr const char* DoorTutorialName = "IntroDoor";
    static constexpr float ShowDelay = 0.5f;

    Ref<Adv::advActionMB> TutorialLockAction;

    bool IsTutorialLocked() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnGamepadActivated(bool active);
    void OnActionExecute(Ref<Adv::advAction> action);
    void OnTutorialClose(Ref<VX::Tutorial> tutorial);
    void OnLongTouchStart(Ref<VX::LongTouchObject> object);
    void ShowDoorTutorialUnlessLocked();
    Routine DelayedShowTutorial(std::string name, float delay);

    bool started_ = false;
};

} // namespace QV1
