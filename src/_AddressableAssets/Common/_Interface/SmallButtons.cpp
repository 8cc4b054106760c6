/*
 * Holds the small buttons of the menus and close-ups: credits, the figurines switch, a button with
 * three pictures and two ways to close a close-up. Both close buttons end in CloseOwnZoom, which
 * works out the scene from the button's own object, so no scene name has to be set up. The
 * three-picture button changes its pictures from pointer events and uses one short routine for the
 * release, which later events cancel.
 */
#include "_AddressableAssets/Common/_Interface/SmallButtons.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

ENGINE_TYPE(QV1::qvButton_Credits, VX::ButtonHandler);
ENGINE_TYPE(QV1::qvCheckboxFigurinesNotification, VX::ButtonHandler, FigurinesCollection);
ENGINE_TYPE(QV1::qvButton, VX::ButtonHandler, NormalState, ActiveState, PressedState, OnButtonOver);
ENGINE_TYPE(QV1::qvButtonClose, QV1::qvButton, Hide, clickObj);
ENGINE_TYPE(RH2::ButtonCloseZoom, VX::ButtonClickable, Hide);

namespace QV1 {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Closes (or only hides) the close-up that the object belongs to; nothing once that scene has gone.
void CloseOwnZoom(SceneObject& object, bool hide) {
    const std::string scene = VX::ScenesLoader::GetSceneName(&object);
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    // A second close request, as from a button and a clickable answering the same tap, ends here
    // once the scene is unloaded.
    if (!game || scene.empty() || !VX::ScenesLoader::IsSceneLoaded(scene)) return;
    if (hide) {
        game->SetZoomVisible(scene, false);
    } else {
        game->CloseZoom(scene, /*instant=*/false);
    }
}

} // namespace

// --- Credits ---

void qvButton_Credits::OnButtonClick() {
    // The steps are queued in playing order: the cutscene, then the main menu, which clears all
    // other scenes, then the options.
    const Ref<VX::Sequence> sequence = CreateAsset<VX::Sequence>("Credits");
    sequence->AddSequenceEvent(VX::SequenceEvent_RunCutscene::Create(CreditsScene, /*bFader=*/true));
    sequence->AddSequenceEvent(VX::SequenceEvent_LoadPanel::Create("MainMenu", /*bFader=*/false,
                                                                   /*bUnloadAllScenes=*/true,
                                                                   /*bUnloadGameMenu=*/true));
    // Unloads nothing, so the main menu from the step before stays loaded beneath the options.
    sequence->AddSequenceEvent(VX::SequenceEvent_LoadPanel::Create("Options", /*bFader=*/false,
                                                                   /*bUnloadAllScenes=*/false,
                                                                   /*bUnloadGameMenu=*/false));
    if (const Ref<VX::SequenceMB> runner = VX::SequenceMB::Create(sequence, nullptr)) runner->Run();
}

// --- Figurines' notification switch ---

void qvCheckboxFigurinesNotification::OnCreate() {
    VX::ButtonHandler::OnCreate();
    // A missing collection is only logged; the switch goes on working as a plain button.
    if (!FigurinesCollection) Log::Error("FigurinesCollection == null");
}

void qvCheckboxFigurinesNotification::OnDestroy() {
    VX::ButtonHandler::OnDestroy();
    if (!FigurinesCollection) Log::Error("FigurinesCollection == null");
}

// --- Three-state button ---

void qvButton::OnCreate() {
    VX::ButtonHandler::OnCreate();
    // Skipped for qvButtonClose, whose pictures must stay as authored.
    if (!KeepsAuthoredState()) OnButtonOver(false);
}

void qvButton::OnEnable() { OnButtonOver(false); }

void qvButton::ShowState(Ref<SceneObject> shown) {
    // Shows one picture and hides the other two; unset pictures are skipped, so a button may have
    // fewer than three.
    for (const Ref<SceneObject>& state : {NormalState, ActiveState, PressedState}) Show(state, state == shown);
}

bool qvButton::OnButtonOver(bool over) {
    // A pending release can be dropped without harm, because ShowState hides the pressed picture
    // at once.
    StopAllRoutines();
    ShowState(over ? ActiveState : NormalState);
    return true;
}

void qvButton::OnPointerDown(UI::PointerEventData& /*event*/) {
    // Stops the release of an earlier tap, which would otherwise hide the pressed picture in the
    // middle of this press. That picture is added to the one already showing and does not replace
    // it.
    StopAllRoutines();
    Show(PressedState, true);
}

void qvButton::OnPointerUp(UI::PointerEventData& /*event*/) { StartRoutine(ReleasePress()); }

Routine qvButton::ReleasePress() {
    // Holds the pressed picture for 0.05 seconds after the release, so that even a very quick tap
    // can be seen.
    co_await Seconds(0.05f);
    Show(PressedState, false);
}

// --- A close-up's close button ---

// Keeps the state it has: the close-up may be hidden and shown again with the pointer over it.
void qvButtonClose::OnCreate() {
    qvButton::OnCreate();
    // Looked up on the button's own object, replacing whatever the scene bound to the field.
    clickObj = Owner().GetComponent<VX::ClickableObject>();
}

// Does not call qvButton::OnEnable, which would switch back to the normal picture. The search
// before adding keeps the button from being listed twice and so called twice for one tap.
void qvButtonClose::OnEnable() {
    if (!clickObj) return;
    auto& handlers = clickObj->OnClickedHandlers;
    const Ref<VX::IClickableObjectClickHandler> self(this);
    if (std::ranges::find(handlers, self) == handlers.end()) handlers.push_back(self);
}

void qvButtonClose::OnDisable() {
    // Undoes OnEnable, so a disabled button is no longer called and the clickable's list keeps no
    // reference to it.
    if (clickObj) std::erase(clickObj->OnClickedHandlers, Ref<VX::IClickableObjectClickHandler>(this));
}

bool qvButtonClose::ClickedHandler(Ref<VX::ClickableObject> /*clickable*/) {
    OnButtonClick();
    return true;
}

void qvButtonClose::OnButtonClick() { CloseOwnZoom(Owner(), Hide); }

} // namespace QV1

namespace RH2 {

void ButtonCloseZoom::OnClick() {
    // Only this scene button tests the cursor; qvButtonClose closes regardless of it.
    if (VX::PlayerCursor::IsHided()) return;
    QV1::CloseOwnZoom(Owner(), Hide);
}

} // namespace RH2
