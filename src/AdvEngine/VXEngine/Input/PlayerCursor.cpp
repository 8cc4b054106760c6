/*
 * Decides which cursor picture is current, whether the system pointer or the overlay shows it, and
 * when it is hidden. The picture, the default and the holders that hide it live in a state shared
 * by the static methods, while the gamepad flag and the hide timer belong to the component. Each
 * frame works out the hidden flag from the holders and the pause before the timer is looked at.
 * ApplySystemCursor sets up the system pointer, and OnOverlay draws the cursor when IsDrawn allows
 * it.
 */
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Mouse.h"

#include <fmt/format.h>

#include <iterator>

ENGINE_TYPE(VX::PlayerCursor, Engine::Component);

namespace VX {

namespace {

struct CursorState {
    Ref<Cursor> cursor;
    Ref<Cursor> defaultCursor;
    bool isHided = false;
    RefObjects refHide;
    std::string logs = " - ";
};

RunStatic<CursorState> state;

const char* Flag(bool value) { return value ? "True" : "False"; }

/// Gives the system cursor a texture's picture, its top-left corner being the pointer; none is the system's arrow.
void ApplyHardwareTexture(Ref<Texture> texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        Mouse::SetCursorImage({0, 0}, {}, {0, 0});
        return;
    }
    const Vec2i size = texture->Size();
    const std::span<const uint8_t> texels = std::as_const(*texture).Texels();
    std::vector<uint32_t> rows(static_cast<size_t>(size.x) * size.y);
    // Texels count their rows from the bottom, the system cursor from the top.
    for (int y = 0; y < size.y; ++y) {
        // For a picture 4 rows high, row 0 of the copy comes from texel row 3. Each texel takes 4
        // bytes, one uint32_t of rows.
        const uint8_t* from = texels.data() + static_cast<size_t>(size.y - 1 - y) * size.x * 4;
        std::memcpy(rows.data() + static_cast<size_t>(y) * size.x, from, static_cast<size_t>(size.x) * 4);
    }
    Mouse::SetCursorImage(size, rows, {0, 0});
}

// Null during shutdown, so callers test the result.
Ref<vxInputManager> InputManager() { return App::IsShuttingDown() ? nullptr : vxInputManager::Instance(); }

} // namespace

void PlayerCursor::SetVisible(bool bVisible, Ref<SceneObject> go) {
    if (bVisible) {
        state->refHide.Remove(go);
    } else {
        state->refHide.Add(go);
        // Its frames notice holders that go, and the global pause.
        if (!App::IsShuttingDown()) Instance();
    }
    UpdateVisibility();
}

bool PlayerCursor::IsVisible(Ref<SceneObject> go) { return state->refHide.Contains(go); }

bool PlayerCursor::IsVisible() { return state->refHide.Count() > 0; }

bool PlayerCursor::CheckHide() {
    const int counting = state->refHide.Count();
    const bool paused = vxApplication::IsPaused();
    // The pause wins over the holders: with 2 of them and the game paused this is false, and logs
    // reads "ref count 2 pause True isHide False".
    const bool hidden = counting > 0 && !paused;
    // Written over in place: the check runs every frame.
    state->logs.clear();
    fmt::format_to(std::back_inserter(state->logs), " ref count {} pause {} isHide {}", counting, Flag(paused),
                   Flag(hidden));
    return hidden;
}

bool PlayerCursor::IsHided() { return state->isHided; }

void PlayerCursor::SetIsHided(bool hidden) { state->isHided = hidden; }

const std::string& PlayerCursor::Logs() { return state->logs; }

Ref<Cursor> PlayerCursor::GetCursor() { return state->cursor; }

void PlayerCursor::OnCreate() {
    // SetGamepadCursor does nothing when its flag is unchanged, so this first reset makes sure the
    // cursor is set in either case.
    ResetCursor();
    const auto primary = PlatformsManager::PlatformSetting().InputSetting().PrimaryInputMethod();
    if (primary == PlatformSetting_Input::InputMethod::Gamepad) SetGamepadCursor(true);
}

void PlayerCursor::OnEnable() {
    vxInputManager::OnGamepadActivated.Add(this, &PlayerCursor::HandleGamepadActivated);
    vxApplication::OnGameFocused.Add(this, &PlayerCursor::HandleFocus);
    Profile::OnProfileSelected.Add(this, &PlayerCursor::HandleProfileSelected);
}

void PlayerCursor::OnDisable() {
    vxInputManager::OnGamepadActivated.Remove(this, &PlayerCursor::HandleGamepadActivated);
    vxApplication::OnGameFocused.Remove(this, &PlayerCursor::HandleFocus);
    Profile::OnProfileSelected.Remove(this, &PlayerCursor::HandleProfileSelected);
}

void PlayerCursor::OnFrame() {
    UpdateVisibility();
    if (!state->isHided) CheckHideTimer();
}

void PlayerCursor::UpdateVisibility() {
    const bool before = state->isHided;
    state->isHided = CheckHide();
    if (state->isHided != before) HiddenChanged();
}

// A hidden pointer hides the system cursor too, where that is what shows it.
void PlayerCursor::HiddenChanged() {
    // The system pointer is brought up to date before the event, so listeners find it in its new
    // state. During shutdown the component is not asked for.
    if (state->isHided) Mouse::SetCursorVisible(false);
    if (!state->isHided && !App::IsShuttingDown()) {
        if (const Ref<PlayerCursor> cursor = Instance()) cursor->ApplySystemCursor();
    }
    OnCursorHide.Raise(state->isHided);
}

// The timer's own hiding lasts until the pointer moves, so it is looked at only while nothing else hides it.
void PlayerCursor::CheckHideTimer() {
    if (!hideTimer_) return;
    const Ref<vxInputManager> input = InputManager();
    if (!input) return;
    const Vec3 pointer = input->GetMousePosition();
    const bool before = state->isHided;
    // Squared length against 1e-10: a move of less than 0.00001 counts as resting and lets the
    // timer run down; a longer one restarts it from startTimer.
    if (glm::dot(pointer - hideTimer_->prevMousePosition, pointer - hideTimer_->prevMousePosition) < 1e-10f) {
        if (hideTimer_->timer > 0) hideTimer_->timer -= Time::Delta();
        if (hideTimer_->timer <= 0) state->isHided = true;
    } else {
        hideTimer_->prevMousePosition = pointer;
        hideTimer_->timer = hideTimer_->startTimer;
        state->isHided = false;
    }
    if (state->isHided != before) HiddenChanged();
}

void PlayerCursor::SetHideTimer(float seconds) {
    // Zero removes the timer and clears the hidden flag; other values start a countdown from where
    // the pointer is now.
    if (seconds == 0) {
        hideTimer_.reset();
        state->isHided = false;
        ApplySystemCursor();
        return;
    }
    const Ref<vxInputManager> input = InputManager();
    hideTimer_ = HideTimer{input ? input->GetMousePosition() : Vec3(0), seconds, seconds};
}

void PlayerCursor::SetCursor(Ref<Cursor> cursor) {
    // While holders hide the cursor the request is dropped, not kept for later; SetCurrentCursor
    // below stores it regardless.
    if (CheckHide()) return;
    state->cursor = cursor;
    if (HardwareCursor()) ApplyHardwareTexture(cursor ? cursor->HardwareCursorTexture() : nullptr);
}

void PlayerCursor::SetCursor(const std::string& name) {
    if (CheckHide()) return;
    SetCursor(CursorsManager::GetCursor(name));
}

void PlayerCursor::SetCurrentCursor(Ref<Cursor> cursor) {
    state->cursor = cursor;
    // In gamepad mode the overlay draws the cursor, so the system pointer keeps its picture.
    if (HardwareCursor() && !gamepadCursor_) ApplyHardwareTexture(cursor ? cursor->HardwareCursorTexture() : nullptr);
}

void PlayerCursor::SetDefaultCursor(Ref<Cursor> cursor) {
    state->defaultCursor = cursor;
    ResetCursor();
}

void PlayerCursor::ResetCursor(const std::string& /*name*/) {
    // Order of choice: the gamepad cursor in gamepad mode, else the default set by
    // SetDefaultCursor, else the manager's.
    if (gamepadCursor_) {
        state->cursor = CursorsManager::GetGamepadCursor();
    } else {
        state->cursor = state->defaultCursor ? state->defaultCursor : CursorsManager::GetDefaultCursor();
    }
    const Ref<vxInputManager> input = InputManager();
    // Selection by gamepad arrows leaves no cursor at all, which makes IsDrawn answer false.
    if (input && input->IsGamepadArrowsSelect()) state->cursor = nullptr;
    ApplySystemCursor();
}

void PlayerCursor::ApplySystemCursor() {
    // The picture goes back to the arrow as well as being hidden, so no old texture is left on the
    // system pointer.
    if (!HardwareCursor() || gamepadCursor_ || state->isHided) {
        Mouse::SetCursorVisible(false);
        ApplyHardwareTexture(nullptr);
        return;
    }
    Mouse::SetCursorVisible(true);
    ApplyHardwareTexture(state->cursor ? state->cursor->HardwareCursorTexture() : nullptr);
}

bool PlayerCursor::HardwareCursor() const { return Profile::LoadGlobalVar<bool>(HARDWARE_CURSOR_VAR, true); }

void PlayerCursor::SetHardwareCursor(bool hardware) {
    if (hardware == HardwareCursor()) return;
    // Saved before the reset, because ResetCursor reads the setting back through HardwareCursor.
    Profile::SaveGlobalVar(HARDWARE_CURSOR_VAR, hardware, true);
    ResetCursor();
}

void PlayerCursor::SetGamepadCursor(bool gamepad) {
    if (gamepad == gamepadCursor_) return;
    gamepadCursor_ = gamepad;
    ResetCursor();
}

bool PlayerCursor::IsDrawn() const {
    if (state->isHided || !state->cursor) return false;
    // Keeps the two pointers apart: with the hardware cursor on and no gamepad the system shows
    // it, and drawing it here too would double it.
    if (HardwareCursor() && !gamepadCursor_) return false;
    const Ref<vxInputManager> input = InputManager();
    return input && (input->IsMouseActive() || input->IsGamepadActive());
}

void PlayerCursor::OnOverlay() {
    if (!IsDrawn()) return;
    // IsDrawn has already found both the cursor and the input manager, so neither is tested again
    // here.
    state->cursor->Draw(Vec2(vxInputManager::Instance()->GetMousePosition()));
}

void PlayerCursor::HandleGamepadActivated(bool active) {
    SetGamepadCursor(active);
    // Repeated because SetGamepadCursor returns early when the flag is unchanged, while the arrow
    // selection that ResetCursor asks about may have changed.
    ResetCursor();
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->ResetMouseOver();
}

void PlayerCursor::HandleFocus(bool focused) {
    if (focused) ResetCursor();
}

void PlayerCursor::HandleProfileSelected(std::string /*name*/) { ResetCursor(); }

} // namespace VX
