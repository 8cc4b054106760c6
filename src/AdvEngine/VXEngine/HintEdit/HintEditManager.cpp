/*
 * Runs the hint editor as a small state machine over _hintEditState. Loading a scene or switching
 * the view on starts a delayed search that fills the two zone lists, which Draw outlines and Edit
 * picks from. A click in the add or edit state builds an entry, moves to WINDOWS and hands the
 * entry to the window. Saving returns to NONE, writes the file, captures the screen and, after a
 * delay, starts the upload script. All of this depends on Init having found that script, since the
 * window holder and the drawer are made there.
 */
#include "AdvEngine/VXEngine/HintEdit/HintEditManager.h"

#include "AdvEngine/ActionListCore/ActionListAsset.h"
#include "AdvEngine/ActionListCore/Steps/advActionSteps.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/HintEdit/HintEditManagerGUI.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::HintEditManager, Engine::Component);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;

constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kCyan{0, 1, 1, 1};
constexpr Rgba kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Rgba kRed{1, 0, 0, 1};
/// The editor's own interface layer, above the game's panels.
constexpr const char* kInterfaceHost = "UI/HintEditorInterface";

// NONE and WINDOWS both give the green frame.
Rgba FrameColour(EHintEditState state) {
    switch (state) {
    case EHintEditState::ADD_HINT: return kRed;
    case EHintEditState::EDIT_HINT: return kYellow;
    default: return kGreen;
    }
}

// Falls back to the inline steps when the list names an asset but has none loaded. The result
// refers into the list or its asset, so it must not outlive them.
const std::vector<Ref<Adv::Action>>& StepsOf(const Adv::advInteraction& list) {
    if (list.source == Adv::ActionListSource::AssetFile && list.assetFile) return list.assetFile->actions;
    return list.actions;
}

// A move back is left out, so only ways onward get an outline of their own.
bool LeadsElsewhere(const Adv::advAction& action) {
    return (action.bMove() || action.bMoveZoom()) && action.MoveDirection() != Adv::MoveDirectionEnum::Back;
}

/// The location's root: the first scene root of the smallest sibling index below 999, but the singletons' own.
Ref<SceneObject> SearchRoot() {
    Ref<SceneObject> best;
    for (const Ref<RootObject>& root : FindComponents<RootObject>()) {
        const Ref<SceneObject> object(&root->Owner());
        if (object->Name() == "(singletons)") continue;
        const int index = object->SiblingIndex();
        // The strict comparison keeps the first root found when two share an index.
        if (index < 999 && (!best || index < best->SiblingIndex())) best = object;
    }
    return best;
}

std::string SceneName() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

} // namespace

HintEditManager::HintEditManager() = default;
// Defined here, where HintEditManagerGUI is a complete type; the unique_ptr in the header could
// not delete it from a forward declaration.
HintEditManager::~HintEditManager() = default;

std::filesystem::path HintEditManager::ProjectFolder() { return Folders::Developer(); }

void HintEditManager::Init() {
    // Leaving here keeps IsInit false, which turns OnFrame and OnOverlay into no-ops, so neither
    // reaches the unset _gui and _whenDrawnerOn.
    if (!Files::Exists(ProjectFolder() / UploadScriptName)) return;
    IsInit = true;
    ScenesLoader::OnSceneLoad.Add(this, &HintEditManager::HandleSceneLoad);
    _gui = std::make_unique<HintEditManagerGUI>(this);
    _whenDrawnerOn.emplace(kGreen);
    // The game's interface has no camera object of the window's own; the editor brings one.
    if (const Ref<SceneObject> host = Resources::Load<SceneObject>(kInterfaceHost)) {
        // HintEditManagerGUI::OpenWindow looks the layer up by this name; under another name it
        // would find no canvas of the editor's.
        Instantiate(host, Ref<SceneObject>(&Owner()))->SetName(HintEditManagerGUI::InterfaceCamera);
    }
}

void HintEditManager::InnerDestroy() {
    ScenesLoader::OnSceneLoad.Remove(this, &HintEditManager::HandleSceneLoad);
    // An enabled view holds the gameplay lock in this owner's name, so the lock has to be given
    // back before the owner goes.
    if (IsEnable) {
        if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(false, &Owner());
    }
}

void HintEditManager::SetEditState(EHintEditState state) { _hintEditState = state; }

void HintEditManager::SwitchEnable() {
    IsEnable = !IsEnable;
    ApplyEnable();
}

void HintEditManager::ApplyEnable() {
    const Ref<GameManager> game = GameManager::Instance();
    // Lock and unlock pass the same owner, here and in InnerDestroy.
    if (game) game->SetGameplayLocked(IsEnable, &Owner());
    if (!IsEnable) return;
    // An earlier search may still be in its wait. Left running, it would add its zones after the
    // new search had cleared the lists, and each zone would be listed twice.
    search_.Stop();
    search_ = StartRoutine(SearchZones());
}

void HintEditManager::OnFrame() {
    if (!IsInit) return;
    if (Keyboard::WentDown(Key::F7)) SwitchEnable();
    // The click is handled before the shortcuts below, so a mode chosen by key acts on a later
    // frame's click at the earliest.
    if (IsEnable && Mouse::WentDown(0)) {
        if (_hintEditState == EHintEditState::EDIT_HINT)
            Edit();
        else if (_hintEditState == EHintEditState::ADD_HINT)
            Add();
    }
    // Shortcuts work only from NONE, so they cannot change the mode while a window is open or
    // another mode is active.
    if (_hintEditState != EHintEditState::NONE || !Keyboard::IsHeld(Key::LeftAlt)) return;
    if (Keyboard::WentDown(Key::A))
        SetEditState(EHintEditState::ADD_HINT);
    else if (Keyboard::WentDown(Key::E))
        SetEditState(EHintEditState::EDIT_HINT);
}

void HintEditManager::HandleSceneLoad(Ref<RootObject> /*root*/) {
    // A mode left on from the previous location would otherwise turn the first click in the new
    // one into an edit.
    SetEditState(EHintEditState::NONE);
    if (!IsEnable) return;
    search_.Stop();
    search_ = StartRoutine(SearchZones());
}

Routine HintEditManager::SearchZones() {
    // Cleared before the wait, so that zones of the location just left are neither drawn nor
    // clicked during that second.
    _scenesHints.clear();
    _scenesMove.clear();
    co_await Seconds(1);
    const Ref<SceneObject> root = SearchRoot();
    if (!root) co_return;
    AddZonesOf(*root);
}

// One collider may be listed several times: in both lists when its action uses an item and also
// leads elsewhere, and once more for each tutorial panel step. Inactive zones and those without a
// collider are skipped, as MdlHintInfo reads its collider without a check.
void HintEditManager::AddZonesOf(SceneObject& root) {
    for (const Ref<Adv::advActionMB>& zone : root.GetComponentsInChildren<Adv::advActionMB>()) {
        if (!zone->IsActiveAndEnabled()) continue;
        const Ref<Collider2D> collider = zone->Owner().GetComponent<Collider2D>();
        if (!collider) continue;
        if (const Ref<Adv::advAction> action = zone->Action()) {
            if (LeadsElsewhere(*action)) _scenesMove.emplace_back(zone->UseItemHint, zone->hintCount, collider);
            if (action->UseItem()) _scenesHints.emplace_back(zone->UseItemHint, zone->hintCount, collider);
        }
        // Looked at even when the zone has no action, as the steps are a separate source of hint
        // texts.
        const Ref<Adv::advInteraction> list = zone->Owner().GetComponent<Adv::advInteraction>();
        if (!list) continue;
        for (const Ref<Adv::Action>& step : StepsOf(*list)) {
            if (const auto panel = step.As<Adv::advActionShowTutorialPanel>())
                _scenesHints.emplace_back(panel->textID, panel->count, collider);
        }
    }
}

std::string HintEditManager::DefaultKey() const {
    // The editor lives under the singletons' root.
    const Ref<RootObject> root = Owner().Root()->GetComponent<RootObject>();
    const bool closeUp = root && root->IsZoomWindow;
    return "ID_" + std::string(closeUp ? "ZOOM_" : "") + SceneName() + "_";
}

// Places a square around the click. With HalfNewZone at 100, a click at world (300, 200) gives
// corners from (200, 300) to (400, 100), and the top left is repeated to close the outline.
// Position keeps the screen pixels, which ReopenSaved later compares with the mouse.
void HintEditManager::Add() {
    if (_gui->IsOpenEditor()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    SetEditState(EHintEditState::WINDOWS);
    const Vec2 mouse = Mouse::Position();
    const Vec2 world(camera->ScreenToWorld(Vec3(mouse, 0)));
    HintEditAction hint;
    hint.SceneName = SceneName();
    hint.HintEditActionType = EHintEditActionType::ACTION_ZONE;
    hint.Position = Vec3(mouse, 0);
    const Vec2 topLeft = world + Vec2(-HalfNewZone, HalfNewZone);
    hint.ColliderRect = {topLeft, world + Vec2(HalfNewZone, HalfNewZone), world + Vec2(HalfNewZone, -HalfNewZone),
                         world + Vec2(-HalfNewZone, -HalfNewZone), topLeft};
    hint.ActionLocales[0] = HintActionLocaleKey::FromKey(DefaultKey());
    _currentEdited = hint;
    _gui->OpenWindow(hint);
}

void HintEditManager::Edit() {
    const Vec2 mouse = Mouse::Position();
    // Saved entries come first, so they win over the zones beneath them and can be reopened in a
    // location without any hint zones.
    if (ReopenSaved(mouse) || _scenesHints.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll(camera->ScreenPointToRay(mouse));
    if (hits.empty()) return;
    // Only the first hit counts, and only for its point; the zone is then chosen by its bounds,
    // whichever collider was struck.
    const RayHit2D& hit = hits.front();
    if (hit.collider->Owner().Name() == "_ZoomableParent") {
        // A close-up's frame takes the ray; with it off, the next click reaches what lies behind it.
        hit.collider->SetEnabled(false);
        return;
    }
    // Sorted by Volume so that a small zone lying inside a larger one is found first. The pointers
    // refer into _scenesHints and hold only while that list is unchanged.
    std::vector<const MdlHintInfo*> bySize;
    for (const MdlHintInfo& zone : _scenesHints) bySize.push_back(&zone);
    std::ranges::stable_sort(bySize, {}, &MdlHintInfo::Volume);
    const auto found =
        std::ranges::find_if(bySize, [&](const MdlHintInfo* zone) { return zone->Contains(Vec2(hit.point)); });
    // With no match the edit mode stays on and the user can click again.
    if (found != bySize.end()) OpenZone(**found);
}

// Tests a square, not a circle. For an entry saved at (300, 300), a click at (390, 250) is 90 and
// 50 away and reopens it, while one at (401, 300) does not.
bool HintEditManager::ReopenSaved(Vec2 mouse) {
    const auto near = [mouse](const HintEditAction& hint) {
        const Vec2 away = glm::abs(mouse - Vec2(hint.Position));
        return away.x <= SavedEntryReach && away.y <= SavedEntryReach;
    };
    const auto found = std::ranges::find_if(_currentAdded, near);
    if (found == _currentAdded.end()) return false;
    Open(*found);
    return true;
}

void HintEditManager::OpenZone(const MdlHintInfo& zone) {
    HintEditAction hint;
    hint.SceneName = SceneName();
    hint.HintEditActionType = EHintEditActionType::HINT;
    // Relies on Edit having checked that there is a main camera.
    hint.Position = Vec3(Vec2(Camera::Main()->WorldToScreen(zone.Position())), 0);
    const std::array<std::string, 3> ids = zone.TextIds();
    for (size_t i = 0; i < ids.size(); ++i) hint.ActionLocales[i] = HintActionLocaleKey::FromKey(ids[i]);
    hint.ColliderRect = zone.Outline();
    // A zone without a text id of its own starts from the scene's default key, so the first slot
    // is not blank.
    if (hint.ActionLocales[0].Key.empty()) hint.ActionLocales[0] = HintActionLocaleKey::FromKey(DefaultKey());
    Open(std::move(hint));
}

void HintEditManager::Open(HintEditAction hint) {
    SetEditState(EHintEditState::WINDOWS);
    _currentEdited = hint;
    _gui->OpenWindow(hint);
}

// The entry file is named after UniqId, which stays the same on every save, while each save names
// a new picture. When writing fails, nothing is captured, listed or uploaded.
void HintEditManager::SaveHint(HintEditAction hint) {
    SetEditState(EHintEditState::NONE);
    hint.ScreenshotName = Device::NewGuid();
    if (!WriteEntry(hint)) {
        NullCurrentEdited();
        return;
    }
    StartRoutine(CaptureScreen(ProjectFolder() / CreatedHintsFolder / (hint.ScreenshotName + ".png")));
    RefreshAdded(hint);
    StartRoutine(UploadLater());
}

bool HintEditManager::WriteEntry(const HintEditAction& hint) const {
    const std::filesystem::path folder = ProjectFolder() / CreatedHintsFolder;
    // Both names are checked before anything is written. The picture's is checked here too because
    // CaptureScreen gets a finished path and does no check itself.
    for (const std::string& name : {"hints_" + hint.UniqId + ".hint", hint.ScreenshotName + ".png"}) {
        if (Files::Child(folder, name)) continue;
        Log::Error(fmt::format("Hint entry not saved: the file name \"{}\" would leave {}", name, folder.string()));
        return false;
    }
    const FileResult written = Files::WriteDurably(folder / ("hints_" + hint.UniqId + ".hint"), hint.ToFileText());
    if (!written) Log::Error("Hint entry not saved: " + written.Message());
    return written.Succeeded();
}

void HintEditManager::RefreshAdded(const HintEditAction& hint) {
    // Matched by id, so removing a zone that was never saved in this run changes nothing here.
    if (hint.UploadActionType == EHintUploadActionType::REMOVE) {
        std::erase_if(_currentAdded, [&](const HintEditAction& added) { return added.UniqId == hint.UniqId; });
        return;
    }
    _currentAdded.push_back(hint);
}

Routine HintEditManager::CaptureScreen(std::filesystem::path file) {
    // Waits for the frame to be complete, so that the capture holds a finished picture.
    co_await EndOfFrame();
    Screen::SaveCapture(file);
}

Routine HintEditManager::UploadLater() {
    // The pause gives the capture, taken at the end of a frame, time to reach the folder before
    // the script runs. Until then the entry stays current, and Draw keeps its outline while no
    // window is open.
    co_await Seconds(2);
    RunUploadScript();
    NullCurrentEdited();
}

void HintEditManager::RunUploadScript() {
    const std::filesystem::path script = ProjectFolder() / UploadScriptName;
    // Checked again, as the script may have gone since Init looked for it.
    if (!Files::Exists(script)) return;
    if (!Process::Start(script.string(), {})) Log::Warning("Could not start " + script.string());
}

void HintEditManager::OnOverlay() {
    if (!IsInit) return;
    DrawGui();
    if (IsEnable) Draw();
}

void HintEditManager::DrawGui() {
    const float width = static_cast<float>(Screen::Width());
    // The buttons run leftwards from the right edge: on a 1280 pixel wide screen this one spans
    // 1175 to 1275, and the next two end where their neighbour begins.
    if (Gui::Button({width - 105, 5, 100, 30}, "HintMode")) SwitchEnable();
    if (!IsEnable || _hintEditState != EHintEditState::NONE) return;
    if (Gui::Button({width - 205, 5, 100, 30}, "Add AZ")) SetEditState(EHintEditState::ADD_HINT);
    if (Gui::Button({width - 305, 5, 100, 30}, "Edit AZ")) SetEditState(EHintEditState::EDIT_HINT);
}

void HintEditManager::Draw() const {
    const Vec2 size(Screen::Size());
    GLPointDrawner frame(FrameColour(_hintEditState));
    frame.DrawScreenStrip({{1, 1}, {size.x - 4, 1}, {size.x - 4, size.y - 1}, {1, size.y - 1}, {1, 1}});
    // While a window is open only the frame is drawn, without any outlines.
    if (_hintEditState == EHintEditState::WINDOWS) return;
    const GLPointDrawner& green = *_whenDrawnerOn;
    if (!_gui->IsOpenEditor()) {
        if (_currentEdited) green.DrawWorldStrip(_currentEdited->ColliderRect);
        const std::string scene = SceneName();
        for (const HintEditAction& added : _currentAdded) {
            // The list spans all scenes visited, and the outlines are world points that mean
            // something only in their own scene.
            if (added.SceneName == scene) green.DrawWorldStrip(added.ColliderRect);
        }
    }
    for (const MdlHintInfo& zone : _scenesHints) green.DrawWorldStrip(zone.Outline());
    const GLPointDrawner cyan(kCyan);
    for (const MdlHintInfo& zone : _scenesMove) cyan.DrawWorldStrip(zone.Outline());
}

} // namespace VX
