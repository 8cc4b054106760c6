/*
 * Keeps one remembered interface element and gives it back to the event system when arrow
 * selection needs a starting point. Scene, modal window, arrow, cursor and mouse events arrive at
 * the private handlers, which pass them to static methods working on that shared slot. A new scene
 * is handled in a fixed order: its input module is put in place, arrow availability is set, the
 * first element is remembered, and a delayed routine selects it. When the arrows give way to
 * another input, the current selection is stored and cleared, so the next arrow press can restore
 * it.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadNavigationSystem.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/ExtendedInputMapInputModule.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/ModalCanvas.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"

ENGINE_TYPE(VX::GamepadNavigationSystem, Engine::Component);
ENGINE_TYPE(VX::GamepadArrowsAvailability, Engine::Component);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

// Shared by the static methods below, and kept when the event system's own selection is cleared or
// the event system is replaced.
RunStatic<Ref<SceneObject>> lastSelectedObject;

bool ArrowsOn() {
    // Without an input manager arrows count as off, and nothing gets selected.
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadArrowsSelect();
}

std::vector<std::string> DirectionActions() {
    const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance();
    // With no cursor controller the list is empty, and OnCreate then registers no direction
    // handlers.
    if (!cursor) return {};
    return {cursor->MoveFocusLeftActionName, cursor->MoveFocusRightActionName, cursor->MoveFocusUpActionName,
            cursor->MoveFocusDownActionName};
}

Ref<RootObject> LastLoadedScene() {
    // Walks from the newest scene back and skips entries whose root is gone.
    const std::vector<Ref<RootObject>>& loaded = ScenesManagementContainer::LoadedScenes();
    for (auto root = loaded.rbegin(); root != loaded.rend(); ++root) {
        if (*root) return *root;
    }
    return nullptr;
}

// Two frames after a scene came, its own selection (or first-selected element) becomes the one to restore.
Routine ReselectAfterLoad() {
    co_await NextFrame();
    co_await NextFrame();
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    if (!events) co_return;
    if (events->CurrentSelected()) {
        *lastSelectedObject = events->CurrentSelected();
        // Cleared first, so that the SetSelected at the end is a fresh selection even for the same
        // element.
        events->SetSelected(nullptr);
    } else if (events->FirstSelected) {
        *lastSelectedObject = events->FirstSelected;
        Log::Info(fmt::format("NavSystem SceneWasLoad. FirstSelectedObject = {}", events->FirstSelected->Name()));
    }
    // If neither a selection nor a first element was found, the element remembered before the wait
    // is used.
    if (*lastSelectedObject) events->SetSelected(*lastSelectedObject);
}

} // namespace

Ref<SceneObject> GamepadNavigationSystem::LastSelectedObject() { return *lastSelectedObject; }

void GamepadNavigationSystem::OnCreate() {
    ScenesLoader::OnSceneLoad.Add(this, &GamepadNavigationSystem::HandleSceneLoad);
    ScenesLoader::OnSceneUnload.Add(this, &GamepadNavigationSystem::HandleSceneUnload);
    // All four directions share one handler that ignores which was pressed: a press only makes
    // sure something is selected.
    for (const std::string& action : DirectionActions())
        GamepadManager::AddInputEventDelegate_ButtonPress(action,
                                                          Delegate(this, &GamepadNavigationSystem::HandleArrow));
    vxInputManager::OnGamepadArrowsActivated.Add(this, &GamepadNavigationSystem::HandleArrowsActivated);
    GamepadCursorController::OnCursorMoveStartEvent.Add(this, &GamepadNavigationSystem::HandleCursorMoveStart);
    vxInputManager::OnMouseActivateChanged.Add(this, &GamepadNavigationSystem::HandleMouseActivate);
    ModalCanvas::OnEnableBroadcast.Add(this, &GamepadNavigationSystem::HandleModal);
    ModalCanvas::OnDisableBroadcast.Add(this, &GamepadNavigationSystem::HandleModal);
}

// At quit the scene events and the cursor's move start let go; the rest end with the run.
void GamepadNavigationSystem::OnDestroy() {
    ScenesLoader::OnSceneLoad.Remove(this, &GamepadNavigationSystem::HandleSceneLoad);
    ScenesLoader::OnSceneUnload.Remove(this, &GamepadNavigationSystem::HandleSceneUnload);
    GamepadCursorController::OnCursorMoveStartEvent.Remove(this, &GamepadNavigationSystem::HandleCursorMoveStart);
}

void GamepadNavigationSystem::SceneWasLoad(Ref<RootObject> root) {
    if (!root) return;
    const Ref<SceneObject> rootObject = &root->Owner();
    // Comes first, because it may replace the current event system, and
    // SetFirstSelectedInEventSystem below reads the first element from whichever system is
    // current.
    if (root->sceneType == RootObject::SceneType::Interface || root->sceneType == RootObject::SceneType::Cutscene)
        LoadInputModule(rootObject);
    SetArrowsAvailability(rootObject);
    SetFirstSelectedInEventSystem(rootObject);
    if (!ArrowsOn()) return;
    // This method is static and has no component to run a routine on, so the game manager hosts
    // it. Without one the element is only remembered, and the next arrow press selects it.
    if (const Ref<GameManager> host = GameManager::Instance()) host->StartRoutine(ReselectAfterLoad());
}

void GamepadNavigationSystem::SceneWasUnload(Ref<RootObject> /*root*/) {
    // The unloaded root is not used: availability and the remembered element are taken from the
    // newest scene still listed.
    const Ref<RootObject> last = LastLoadedScene();
    if (!last) return;
    SetArrowsAvailability(&last->Owner());
    SetFirstSelectedInEventSystem(&last->Owner());
    // Not forced, so an element that is still selected keeps its selection.
    TrySelectNextButton(false);
}

void GamepadNavigationSystem::ModalCanvasEnablingChanged(Ref<ModalCanvas> /*canvas*/) { UpdateSelection(); }

void GamepadNavigationSystem::UpdateSelection() {
    const Ref<RootObject> last = LastLoadedScene();
    if (!last) return;
    SetFirstSelectedInEventSystem(&last->Owner());
    // Without this the unforced call below would find the old selection, perhaps behind the modal
    // window, and leave it there. With arrows off the selection simply stays empty.
    if (const Ref<UI::EventSystem> events = UI::EventSystem::Current()) events->SetSelected(nullptr);
    TrySelectNextButton(false);
}

void GamepadNavigationSystem::SetArrowsAvailability(Ref<SceneObject> root) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (input && root)
        input->GamepadArrowsAvailable = static_cast<bool>(root->GetComponent<GamepadArrowsAvailability>());
}

void GamepadNavigationSystem::SetFirstSelectedInEventSystem(Ref<SceneObject> object) {
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    // The event system's own first element wins over a search of the given object, whichever scene
    // that object belongs to.
    if (events && events->FirstSelected) {
        *lastSelectedObject = events->FirstSelected;
        return;
    }
    if (!object) return;
    for (const Ref<UI::Selectable>& selectable : object->GetComponentsInChildren<UI::Selectable>()) {
        // Elements that take no part in navigation would leave the arrows stuck, so the first one
        // that does is taken. If none does, the remembered element stays as it was.
        if (selectable->Navigation == UI::NavigationMode::None) continue;
        *lastSelectedObject = &selectable->Owner();
        return;
    }
}

void GamepadNavigationSystem::TrySelectNextButton(bool forced) {
    if (!ArrowsOn()) return;
    // The cursor gives up its selection even when the checks below end without selecting anything.
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance()) cursor->ClearSelection();
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    const Ref<SceneObject> last = *lastSelectedObject;
    // For example, with button X selected and Y remembered, an unforced call leaves X, while a
    // forced call moves the selection to Y.
    if (!events || !last || (!forced && events->CurrentSelected())) return;
    Log::Info(fmt::format("TrySelectNextButton. LastObject {}", last->Name()));
    events->SetSelected(last);
}

void GamepadNavigationSystem::ArrowButtonPressed(const ActionEvent& /*event*/) { TrySelectNextButton(false); }

void GamepadNavigationSystem::GamepadArrowsWasActivate(bool active) {
    if (active) {
        // Forced, so turning the arrows on returns to the remembered element even if something
        // else is selected.
        TrySelectNextButton(true);
        return;
    }
    if (const Ref<PlayerCursor> pointer = PlayerCursor::Instance()) pointer->ResetCursor();
    CacheSelectedObject();
}

// Runs whether the mouse was switched on or off; in both cases the selection is stored and
// cleared.
void GamepadNavigationSystem::OnMouseActivateChanged(bool /*active*/) { CacheSelectedObject(); }

void GamepadNavigationSystem::CacheSelectedObject() {
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    if (!events) return;
    // An empty selection does not overwrite the memory, so calling this twice in a row keeps the
    // element stored by the first call.
    if (events->CurrentSelected()) *lastSelectedObject = events->CurrentSelected();
    events->SetSelected(nullptr);
}

void GamepadNavigationSystem::LoadInputModule(Ref<SceneObject> sceneObject) {
    if (!sceneObject) return;
    const Ref<UI::EventSystem> existing = sceneObject->GetComponentInChildren<UI::EventSystem>(Inactive::Include);
    // Read before the old object is destroyed, and handed to the new event system at the end.
    const Ref<SceneObject> firstSelected = existing ? existing->FirstSelected : nullptr;
    const Ref<SceneObject> oldObject = existing ? Ref<SceneObject>(&existing->Owner()) : nullptr;
    // The scene already has the gamepad module, so a repeated call changes nothing.
    if (oldObject && oldObject->GetComponent<ExtendedInputMapInputModule>()) return;

    const Ref<SceneObject> source = Resources::Load<SceneObject>(InputModuleResource);
    // Both template checks come before the old object is destroyed, so a missing or wrong template
    // leaves the scene with the event system it had.
    if (!source) {
        Log::Error(fmt::format("The gamepad input module template {} is missing", InputModuleResource));
        return;
    }
    if (!source->GetComponent<ExtendedInputMapInputModule>()) {
        Log::Error(fmt::format("The template {} has no ExtendedInputMapInputModule", InputModuleResource));
        return;
    }
    // The new module takes the old one's place and name. Both are read now, since the old object
    // is gone after the next step; a scene without an event system gets the module directly under
    // the given object.
    const Ref<SceneObject> parent = oldObject && oldObject->Parent() ? oldObject->Parent() : sceneObject;
    const std::string name = oldObject ? oldObject->Name() : source->Name();
    // Destroyed before the copy is made, so the scene does not hold two event systems at once.
    if (oldObject) DestroyNow(oldObject);
    const Ref<SceneObject> copy = Instantiate(source, parent);
    const Ref<UI::EventSystem> events = copy ? copy->GetComponent<UI::EventSystem>() : nullptr;
    if (!events) {
        if (copy) DestroyNow(copy);
        return;
    }
    copy->SetName(name);
    const Ref<UI::EventSystem> current = UI::EventSystem::Current();
    // The system current until now, which may belong to another scene, drops its selection before
    // the new one takes over.
    if (current && current != events) current->SetSelected(nullptr);
    UI::EventSystem::SetCurrent(events);
    // Null when the scene had no event system or no first element; SetFirstSelectedInEventSystem
    // then searches the scene instead.
    events->FirstSelected = firstSelected;
    if (firstSelected) Log::Info(fmt::format("LoadInputModule. FirstSelectedObject {}", firstSelected->Name()));
}

} // namespace VX
