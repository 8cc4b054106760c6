#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {
class LongTouchObject;
}

class mgRotateArrowsController;

/// The two arrows beside the selected piece of a rotate-arrows puzzle: a tap turns the piece one step (or a moment,
/// when it turns smoothly), and a finger held on an arrow turns it for as long as it rests there.
class mgRotateButtons : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    Engine::Ref<Engine::SceneObject> left;
    Engine::Ref<Engine::SceneObject> right;
    Engine::Ref<VX::LongTouchObject> mLeftTouch;
    Engine::Ref<VX::LongTouchObject> mRightTouch;
    Engine::Ref<VX::ClickableObject> mLeftClick;
    Engine::Ref<VX::ClickableObject> mRightClick;
    Engine::Ref<mgRotateArrowsController> mControllers;

    void SetController(Engine::Ref<mgRotateArrowsController> controller) { mControllers = controller; }
    /// A tap on the left arrow; taps on the right one go on to OnClickR. Not consumed while a step turns.
    bool ClickedHandler(Engine::Ref<VX::ClickableObject> obj) override;
    bool OnClickR(Engine::Ref<VX::ClickableObject> obj);
    void OnLeftStart(Engine::Ref<VX::LongTouchObject> touch);
    void OnRightStart(Engine::Ref<VX::LongTouchObject> touch);
    void OnLeftEnd(Engine::Ref<VX::LongTouchObject> touch);
    void OnRightEnd(Engine::Ref<VX::LongTouchObject> touch);
    void OnSelectItemHandler(Engine::Ref<Engine::SceneObject> old, Engine::Ref<Engine::SceneObject> selected);
    /// Ends a smooth tap's turn after `time` game seconds, or one frame when it is 0.
    Engine::Routine StopRotate(float time);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A tap's turn, -1 for the left arrow and +1 for the right.
    bool TapTurn(int32_t direction);
    void HoldStart(int32_t direction);
    void HoldEnd();
    bool Smooth() const;
};
