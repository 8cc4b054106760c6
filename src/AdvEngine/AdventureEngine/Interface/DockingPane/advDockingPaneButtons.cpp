/*
 * Connects the HUD's toggles and arrow to a docking pane in both directions: a click calls the
 * pane, and the pane's events set the toggle's look, whoever moved the pane. Those events use
 * SetIsOnWithoutNotify, so a toggle that follows the pane does not send a second command back.
 * Listeners subscribe in OnCreate and unsubscribe in OnDestroy. A separate component shows or
 * hides an object as interface selection comes and goes.
 */
#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPaneButtons.h"

#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(Adv::advButton_LockDockingPane, VX::ButtonHandler, DockingPane, MyToggle);
ENGINE_TYPE(Adv::advButton_OpenDockingPane, VX::ButtonHandler, DockingPane, DockingPaneStandTime, MyToggle);
ENGINE_TYPE(Adv::advDockingPaneArrow, Engine::Component, DockingPane);
ENGINE_TYPE(Adv::ObjectEnablerBySelection, Engine::Component, Target);

namespace Adv {
namespace {

void ReportMissingPane(Component& button, const char* kind) {
    Log::Error(button.Owner().Name() + ":" + kind + ": DockingPane is not selected!", &button);
}

// A sliding pane counts by where it is heading, so a toggle created halfway through a slide shows
// the coming state.
bool IsOpenOrOpening(advDockingPane::States state) {
    return state == advDockingPane::States::Opened || state == advDockingPane::States::Opening;
}

} // namespace

// --- Lock -----------------------------------------------------------------------------------------------------------

void advButton_LockDockingPane::OnCreate() {
    ButtonHandler::OnCreate();
    if (!MyToggle) MyToggle = GetComponent<Engine::UI::Toggle>();
    if (!DockingPane) {
        ReportMissingPane(*this, "advButton_LockDockingPane");
        return;
    }
    // Takes over the present lock, since changes made before the subscription below were not
    // heard.
    if (MyToggle) MyToggle->SetIsOnWithoutNotify(DockingPane->Locked());
    DockingPane->OnLocked.Add(this, &advButton_LockDockingPane::HandleLocked);
}

void advButton_LockDockingPane::OnDestroy() {
    if (DockingPane) DockingPane->OnLocked.Remove(this, &advButton_LockDockingPane::HandleLocked);
    ButtonHandler::OnDestroy();
}

void advButton_LockDockingPane::HandleLocked(bool locked) {
    // Also reached when the pane closes, because Close clears the lock; the toggle then goes off
    // by itself.
    if (MyToggle) MyToggle->SetIsOnWithoutNotify(locked);
}

void advButton_LockDockingPane::OnToggleStateChange(bool isOn) {
    // The new value comes straight back through OnLocked to HandleLocked, which sets the toggle to
    // what it already shows.
    if (DockingPane) DockingPane->SetLocked(isOn);
}

// --- Open -----------------------------------------------------------------------------------------------------------

void advButton_OpenDockingPane::OnCreate() {
    ButtonHandler::OnCreate();
    if (!MyToggle) MyToggle = GetComponent<Engine::UI::Toggle>();
    if (!DockingPane) {
        ReportMissingPane(*this, "advButton_OpenDockingPane");
        return;
    }
    if (MyToggle) MyToggle->SetIsOnWithoutNotify(IsOpenOrOpening(DockingPane->State()));
    DockingPane->OnOpenStart.Add(this, &advButton_OpenDockingPane::HandleOpenStart);
    DockingPane->OnCloseStart.Add(this, &advButton_OpenDockingPane::HandleCloseStart);
}

void advButton_OpenDockingPane::OnDestroy() {
    if (DockingPane) {
        DockingPane->OnOpenStart.Remove(this, &advButton_OpenDockingPane::HandleOpenStart);
        DockingPane->OnCloseStart.Remove(this, &advButton_OpenDockingPane::HandleCloseStart);
    }
    ButtonHandler::OnDestroy();
}

void advButton_OpenDockingPane::HandleOpenStart() {
    if (MyToggle) MyToggle->SetIsOnWithoutNotify(true);
}

void advButton_OpenDockingPane::HandleCloseStart() {
    if (MyToggle) MyToggle->SetIsOnWithoutNotify(false);
}

void advButton_OpenDockingPane::OnToggleStateChange(bool isOn) {
    if (!DockingPane) {
        ReportMissingPane(*this, "advButton_OpenDockingPane");
        return;
    }
    const advDockingPane::States state = DockingPane->State();
    // A pane already opening is left alone, as another Open would restart its slide. By default a
    // closed one is opened for 10 seconds.
    if (isOn && !IsOpenOrOpening(state)) DockingPane->Open(DockingPaneStandTime);
    // Switching off while the pane is still opening turns it round; Close also releases the lock.
    if (!isOn && state != advDockingPane::States::Closed && state != advDockingPane::States::Closing)
        DockingPane->Close();
}

// --- Arrow and selection --------------------------------------------------------------------------------------------

void advDockingPaneArrow::OnCreate() {
    if (!DockingPane) return;
    DockingPane->OnOpenStart.Add(this, &advDockingPaneArrow::OpenStart);
    DockingPane->OnCloseStart.Add(this, &advDockingPaneArrow::CloseStart);
}

void advDockingPaneArrow::OnDestroy() {
    if (!DockingPane) return;
    DockingPane->OnOpenStart.Remove(this, &advDockingPaneArrow::OpenStart);
    DockingPane->OnCloseStart.Remove(this, &advDockingPaneArrow::CloseStart);
}

// The angles are absolute, so a repeated event leaves the arrow as it is. Until the first event it
// keeps the angle set on the object.
void advDockingPaneArrow::CloseStart() { Owner().SetLocalEulerAngles({0, 0, 0}); }

void advDockingPaneArrow::OpenStart() { Owner().SetLocalEulerAngles({180, 0, 0}); }

void ObjectEnablerBySelection::OnSelect(Engine::UI::EventData& /*event*/) {
    // Target keeps its own starting state until the first selection or deselection.
    if (Target) Target->SetActive(true);
}

void ObjectEnablerBySelection::OnDeselect(Engine::UI::EventData& /*event*/) {
    if (Target) Target->SetActive(false);
}

} // namespace Adv
