#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {
class DragableObject;
}

namespace QV1 {

/// The first room's guided help: asks whether the player wants it, then leads through the lamp with the dead bulb
/// stage by stage, following the player's actions, drags and changes of input device. An unfinished guided intro
/// restarts from a clean room.
class IntroRoom : public Component {
public:
    static constexpr const char* TutorialName = "IntroRoom";
    static constexpr const char* MoveTutorialName = "MoveLoc";
    static constexpr const char* BulbName = "Intro_Light_Bulb";
    /// Units the gamepad cursor must travel before its stage counts as learnt.
    static constexpr float CursorMoveGoal = 300;
    /// Seconds the inventory pane stays open while the bulb waits in it.
    static constexpr float PaneStandSeconds = 360000;

    Ref<Adv::advActionMB> TutorialSwitchAction;
    Ref<Adv::advActionMB> LampFlashAction;
    Ref<Adv::advActionMB> Box02OpenAction;
    Ref<Adv::advActionMB> LampOutAction;
    Ref<Adv::advActionMB> LampMoveAction;
    Ref<Adv::advActionMB> TakeLampAction;
    Ref<Adv::advActionMB> LampInAction;
    Ref<Adv::advActionMB> LampOnAction;
    Ref<Adv::advActionMB> LampOnActionTutorialOff;
    float GamepadMoveDistance = 0;
    float GamepadMoveTreshold = 0;
    bool CursorMoveDone = false;
    bool bWaitHintClose = false;

    /// Shows the named tutorial after a short pause under the gameplay lock.
    void ShowTutorial(std::string name);

    void OnGamepadCursorMove(float distance);
    void OnInputMapActivate(bool gamepadActive);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void InitializeTutorial();
    Routine StartScene();
    void StartTutorial();
    void ContinueTutorial(bool help);
    void OnAnswer();
    void OnHintClose(std::string textId);
    void OnActionFinished(Ref<Adv::advAction> action);
    void OnDragStart(Ref<VX::DragableObject> dragable);
    void OnDragEnd(Ref<VX::DragableObject> dragable);
    Routine DeleyedShowTutorial(std::string name);
    Routine LateInventoryStep();

    bool IsBulbHeld() const;
    void ShowMoveTutorialIfNotEnded();

    Ref<SceneObject> levelRoot;
};

} // namespace QV1
