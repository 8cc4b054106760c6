/*
 * Turns key presses into typed text, a change of board or the closing of the keyboard. Three
 * toggles decide which of six boards is active, and Refresh applies them and then lets the
 * controller update its selection. Typed keys go on to tyvelle; arrow and Return presses go to the
 * controller, whose OnClick leads back into OnKeyDown.
 */
#include "Tyvelle/TyvelleASCII.h"

#include "Engine/Input/Keyboard.h"
#include "Tyvelle/Tyvelle.h"
#include "Tyvelle/TyvelleController.h"

ENGINE_TYPE(VX::TyvelleASCII, Engine::Component, tyvelle, alphaBoardUnsfhifted, alphaBoardSfhifted,
            numberBoardUnshifted, numberBoardShifted, alphaBoardUnsfhiftedRu, alphaBoardSfhiftedRu, OnKeyDown);

namespace VX {

namespace {

void Show(const Ref<SceneObject>& board, bool shown) {
    if (board) board->SetActive(shown);
}

} // namespace

void TyvelleASCII::OnCreate() { *intance = this; }

void TyvelleASCII::OnDestroy() {
    // Cleared only while it still points here, so the end of an old keyboard does not unregister a
    // newer one.
    if (*intance == Ref<TyvelleASCII>(this)) *intance = nullptr;
}

void TyvelleASCII::OnFirstFrame() { Refresh(/*firstTime=*/true); }

void TyvelleASCII::Refresh(bool firstTime) {
    // Alt with Lang on still shows the numbers: there is no Russian number board.
    Show(alphaBoardUnsfhifted, !AltDown && !ShiftDown && !RusDown);
    Show(alphaBoardSfhifted, !AltDown && ShiftDown && !RusDown);
    Show(numberBoardUnshifted, AltDown && !ShiftDown);
    Show(numberBoardShifted, AltDown && ShiftDown);
    Show(alphaBoardUnsfhiftedRu, !AltDown && !ShiftDown && RusDown);
    Show(alphaBoardSfhiftedRu, !AltDown && ShiftDown && RusDown);
    // Must follow the board switches, because the controller looks for the board that is active
    // now.
    if (const Ref<TyvelleController> controller = TyvelleController::Get()) controller->RefreshKeyboard(firstTime);
}

void TyvelleASCII::SetShiftDown(bool shift) {
    ShiftDown = shift;
    Refresh(/*firstTime=*/false);
}

void TyvelleASCII::OnKeyDown(Ref<SceneObject> key) {
    if (!key) return;
    const std::string& name = key->Name();
    if (name == DoneKey) {
        if (tyvelle) tyvelle->CloseKeyboard();
        return;
    }
    // Control keys latch: Shift stays on after a letter is typed, until it is pressed again or
    // SetShiftDown changes it.
    bool* toggle = name == AltKey ? &AltDown : name == ShiftKey ? &ShiftDown : name == LangKey ? &RusDown : nullptr;
    if (toggle) {
        *toggle = !*toggle;
        Refresh(/*firstTime=*/false);
        return;
    }
    if (!tyvelle) return;
    // A key named "a" types "a", while BACKSPACE is translated into the single character that
    // SendKeyString treats as erase.
    tyvelle->SendKeyString(name == BackspaceKey ? std::string(1, Tyvelle::Backspace) : name);
}

void TyvelleASCII::OnFrame() {
    const Ref<TyvelleController> controller = TyvelleController::Get();
    if (!controller) return;
    using Move = TyvelleController::VelPos;
    // One action at most per frame, tested in the order Down, Up, Left, Right, Return.
    if (Keyboard::WentDown(Key::Down)) {
        controller->ChangePosSelector(Move::DOWN);
    } else if (Keyboard::WentDown(Key::Up)) {
        controller->ChangePosSelector(Move::UP);
    } else if (Keyboard::WentDown(Key::Left)) {
        controller->ChangePosSelector(Move::LEFT);
    } else if (Keyboard::WentDown(Key::Right)) {
        controller->ChangePosSelector(Move::RIGHT);
    } else if (Keyboard::WentDown(Key::Return) && !controller->IsSelectedKeyInterfaceSelection()) {
        // A lit key that the interface has selected is pressed by the interface's own submit: once, not twice.
        controller->OnClick(this);
    }
}

} // namespace VX
