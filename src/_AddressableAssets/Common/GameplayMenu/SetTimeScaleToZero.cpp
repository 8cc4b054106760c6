/*
 * Freezes game time and pauses sound on the component's first frame, and on destruction undoes
 * only the parts that frame did.
 */
#include "_AddressableAssets/Common/GameplayMenu/SetTimeScaleToZero.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

ENGINE_TYPE(QV1::SetTimeScaleToZero, Engine::Component, IsTimeScaleManualBefore);
ENGINE_TYPE(RH2::SetTimeScaleToZero, QV1::SetTimeScaleToZero);

namespace QV1 {

void SetTimeScaleToZero::OnFirstFrame() {
    started_ = true;
    // Taken before the freeze, because OnDestroy uses it to decide whether the time scale is this
    // panel's to restore.
    IsTimeScaleManualBefore = vxApplication::IsTimeScaleManual();
    if (!IsTimeScaleManualBefore) vxApplication::SetTimeScaleManual(0);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PauseAll(true);
        soundPaused_ = true;
    }
}

void SetTimeScaleToZero::OnDestroy() {
    // A panel destroyed before its first frame has changed nothing.
    if (!started_) return;
    // Restoring 1 also hands the time scale back: a second pause panel opened meanwhile does not hold it.
    if (!IsTimeScaleManualBefore) vxApplication::SetTimeScaleManual(1);
    if (!soundPaused_) return;
    soundPaused_ = false;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseAll(false);
}

} // namespace QV1
