/*
 * Pauses the game while the panel is enabled and resumes it on disabling. Both handlers read the
 * same flags, so these must not change while the panel is enabled, or the pause and resume calls
 * no longer pair up.
 */
#include "AdvEngine/VXEngine/Interface/vxPanel.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

ENGINE_TYPE(VX::vxPanel, Engine::Component, SetPause, SetPauseAll, IsModal, BlackScreen, Blur, UncaptureAllItems);

namespace VX {

void vxPanel::OnEnable() {
    if (!Pauses()) return;
    vxApplication::SetPause(this, true);
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->ResetMouseOver();
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    // With SetPause alone, time and sound carry on.
    if (!SetPauseAll) return;
    vxApplication::StopTime(true);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseAll(true);
}

void vxPanel::OnDisable() {
    if (!Pauses()) return;
    vxApplication::SetPause(this, false);
    if (!SetPauseAll) return;
    vxApplication::StopTime(false);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseAll(false);
}

void vxPanel::OnFirstFrame() { StartRoutine(Start()); }

// Started from the first frame, not from OnEnable, and without regard to the pause flags.
Routine vxPanel::Start() {
    if (UncaptureAllItems) {
        if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->UncaptureAllObjects();
    }
    co_await NextFrame();
}

} // namespace VX
