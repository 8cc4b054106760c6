#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "Engine/Input/Mouse.h"

ENGINE_TYPE(VX::PlayerCursor, Engine::Component);

namespace VX {

namespace {

struct CursorState {
    RefObjects refHide;
    bool isHided = false;
};

RunStatic<CursorState> state;

} // namespace

void PlayerCursor::SetVisible(bool bVisible, Ref<SceneObject> go) {
    if (bVisible) {
        state->refHide.Remove(go);
    } else {
        state->refHide.Add(go);
        // Its frames notice holders that go and the global pause.
        Instance();
    }
    UpdateVisibility();
}

bool PlayerCursor::IsVisible(Ref<SceneObject> go) { return state->refHide.Contains(go); }

bool PlayerCursor::IsVisible() { return state->refHide.Count() > 0; }

bool PlayerCursor::CheckHide() { return IsVisible() && !vxApplication::IsPaused(); }

bool PlayerCursor::IsHided() { return state->isHided; }

void PlayerCursor::OnFrame() { UpdateVisibility(); }

void PlayerCursor::UpdateVisibility() {
    const bool hidden = CheckHide();
    Mouse::SetCursorVisible(!hidden);
    if (hidden == state->isHided) return;
    state->isHided = hidden;
    OnCursorHide.Raise(hidden);
}

void PlayerCursor::ResetCursor(const std::string& /*name*/) {
    Mouse::SetCursor(SystemCursor::Arrow);
    UpdateVisibility();
}

} // namespace VX
