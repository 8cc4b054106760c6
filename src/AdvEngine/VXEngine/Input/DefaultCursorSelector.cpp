/*
 * Hands the authored cursor to the player cursor once, at creation; without either one, the
 * current default stays as it is.
 */
#include "AdvEngine/VXEngine/Input/DefaultCursorSelector.h"

#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

ENGINE_TYPE(VX::DefaultCursorSelector, Engine::Component, DefaultCursor);

namespace VX {

void DefaultCursorSelector::OnCreate() {
    if (!DefaultCursor) return;
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->SetDefaultCursor(DefaultCursor);
}

} // namespace VX
