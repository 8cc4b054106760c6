#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

#include "Engine/Input/Mouse.h"

#include <algorithm>

ENGINE_TYPE(VX::PlayerCursor, Engine::Component);

namespace VX {

namespace {

struct CursorState {
    /// Holders that asked to hide the cursor; destroyed ones no longer count.
    std::vector<Ref<Object>> hideSet;
    bool hidden = false;
};

RunStatic<CursorState> state;

} // namespace

void PlayerCursor::SetVisible(bool bVisible, Ref<Object> holder) {
    std::vector<Ref<Object>>& hideSet = state->hideSet;
    const auto listed = std::ranges::find(hideSet, holder);
    if (!bVisible && listed == hideSet.end()) hideSet.push_back(holder);
    if (bVisible && listed != hideSet.end()) hideSet.erase(listed);
    UpdateVisibility();
}

bool PlayerCursor::IsVisible() {
    std::erase_if(state->hideSet, [](const Ref<Object>& holder) { return !holder; });
    return state->hideSet.empty();
}

void PlayerCursor::UpdateVisibility() {
    const bool hidden = !IsVisible();
    Mouse::SetCursorVisible(!hidden);
    if (hidden == state->hidden) return;
    state->hidden = hidden;
    OnCursorHide.Raise(hidden);
}

// The system's own pointer is the cursor here, so resetting gives back its arrow.
void PlayerCursor::ResetCursor(const std::string& /*name*/) {
    Mouse::SetCursor(SystemCursor::Arrow);
    UpdateVisibility();
}

} // namespace VX
