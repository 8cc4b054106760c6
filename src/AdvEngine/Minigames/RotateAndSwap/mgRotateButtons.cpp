/*
 * Turns taps and holds on two arrow objects into Rotate calls on the controller given to
 * SetController; without a controller no turn is asked for. A hold turns from touch start to touch
 * end. A tap brings no end of its own, so TapTurn arranges one: a stop after the step, or a timed
 * StopRotate routine when the turn is smooth. A change of selection cancels that routine and stops
 * the turn.
 */
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateButtons.h"

#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"

ENGINE_TYPE(mgRotateButtons, Engine::Component, left, right);

using namespace Engine;
using VX::ClickableObject;
using VX::IClickableObjectClickHandler;
using VX::LongTouchObject;
using State = mgRotateArrowsController::State;

namespace {

constexpr float kTapTurnSeconds = 0.25f;

// Zero would count as Right; the callers pass just -1 and +1.
State StateOf(int32_t direction) { return direction < 0 ? State::Left : State::Right; }

} // namespace

void mgRotateButtons::OnCreate() {
    if (left) {
        mLeftTouch = left->GetComponent<LongTouchObject>();
        mLeftClick = left->GetComponent<ClickableObject>();
    }
    if (right) {
        mRightTouch = right->GetComponent<LongTouchObject>();
        mRightClick = right->GetComponent<ClickableObject>();
    }
}

void mgRotateButtons::OnEnable() {
    mgRotateArrowsController::OnSelectItemHandler.Add(this, &mgRotateButtons::OnSelectItemHandler);
    if (mLeftTouch) {
        mLeftTouch->OnLongTouchStart.Add(this, &mgRotateButtons::OnLeftStart);
        mLeftTouch->OnLongTouchEnd.Add(this, &mgRotateButtons::OnLeftEnd);
    }
    if (mRightTouch) {
        mRightTouch->OnLongTouchStart.Add(this, &mgRotateButtons::OnRightStart);
        mRightTouch->OnLongTouchEnd.Add(this, &mgRotateButtons::OnRightEnd);
    }
    if (mLeftClick) mLeftClick->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    if (mRightClick) mRightClick->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void mgRotateButtons::OnDisable() {
    mgRotateArrowsController::OnSelectItemHandler.Remove(this, &mgRotateButtons::OnSelectItemHandler);
    if (mLeftTouch) {
        mLeftTouch->OnLongTouchStart.Remove(this, &mgRotateButtons::OnLeftStart);
        mLeftTouch->OnLongTouchEnd.Remove(this, &mgRotateButtons::OnLeftEnd);
    }
    if (mRightTouch) {
        mRightTouch->OnLongTouchStart.Remove(this, &mgRotateButtons::OnRightStart);
        mRightTouch->OnLongTouchEnd.Remove(this, &mgRotateButtons::OnRightEnd);
    }
    // OnEnable appends without looking for an earlier entry, so each enable needs its matching
    // disable. std::erase drops every entry equal to this handler.
    if (mLeftClick) std::erase(mLeftClick->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    if (mRightClick) std::erase(mRightClick->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

// Also false without a controller, so it tells step mode from smooth mode only after the caller
// has checked mControllers, as all three callers do.
bool mgRotateButtons::Smooth() const { return mControllers && mControllers->angleStep == 0; }

bool mgRotateButtons::ClickedHandler(Ref<ClickableObject> obj) {
    // Both arrows register this same handler, so the clicked object tells them apart. Whatever is
    // not the right arrow, null included, turns left.
    if (obj && obj == mRightClick) return OnClickR(obj);
    return TapTurn(-1);
}

bool mgRotateButtons::OnClickR(Ref<ClickableObject> /*obj*/) { return TapTurn(+1); }

bool mgRotateButtons::TapTurn(int32_t direction) {
    if (!mControllers || !mControllers->GetRotationIsFinish()) return false;
    // An earlier tap's StopRotate may still be waiting. With taps at 0 s and 0.1 s it would stop
    // the second turn at 0.25 s, after 0.15 s of turning; cancelled here, the second runs to 0.35
    // s.
    StopAllRoutines();
    mControllers->Rotate(StateOf(direction));
    if (!Smooth()) {
        mControllers->SetStopAfterRotate(true);
        return true;
    }
    // False raises the turn's begin, and StopRotate raises the matching end with true.
    mControllers->OnRotateEnd(false);
    StartRoutine(StopRotate(kTapTurnSeconds));
    return true;
}

Routine mgRotateButtons::StopRotate(float time) {
    if (time > 0) {
        co_await Seconds(time);
    } else {
        co_await NextFrame();
    }
    // The controller was there when the tap began, but is tested again because it may be gone
    // after the wait.
    if (!mControllers) co_return;
    mControllers->OnRotateEnd(true);
    mControllers->Rotate(State::Stop);
}

void mgRotateButtons::OnLeftStart(Ref<LongTouchObject> /*touch*/) { HoldStart(-1); }
void mgRotateButtons::OnRightStart(Ref<LongTouchObject> /*touch*/) { HoldStart(+1); }
void mgRotateButtons::OnLeftEnd(Ref<LongTouchObject> /*touch*/) { HoldEnd(); }
void mgRotateButtons::OnRightEnd(Ref<LongTouchObject> /*touch*/) { HoldEnd(); }

void mgRotateButtons::HoldStart(int32_t direction) {
    if (!mControllers) return;
    mControllers->Rotate(StateOf(direction));
    if (Smooth()) mControllers->OnRotateEnd(false);
}

void mgRotateButtons::HoldEnd() {
    if (!mControllers) return;
    mControllers->Rotate(State::Stop);
    if (Smooth()) mControllers->OnRotateEnd(true);
}

void mgRotateButtons::OnSelectItemHandler(Ref<SceneObject> old, Ref<SceneObject> selected) {
    // Selecting the same piece again must not cut short a turn that is running.
    if (old == selected) return;
    StopAllRoutines();
    if (mControllers) mControllers->Rotate(State::Stop);
}
