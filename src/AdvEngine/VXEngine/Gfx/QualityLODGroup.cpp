/*
 * Turns the quality level into three flags, exactly one of them true, and passes each to its
 * object, skipping those not set.
 */
#include "AdvEngine/VXEngine/Gfx/QualityLODGroup.h"

#include "Engine/Graphics/Quality.h"

ENGINE_TYPE(QualityLODGroup, Engine::Component, RestrictForPlatforms, Low, Medium, High);

void QualityLODGroup::OnCreate() {
    if (!RestrictForPlatforms.IsRightPlatform()) return;
    const int level = Engine::Quality::Level();
    // Level 2 gives false, false, true.
    SetActive(level == 0, level == 1, level != 0 && level != 1);
}

void QualityLODGroup::SetActive(bool low, bool medium, bool high) {
    if (Low) Low->SetActive(low);
    if (Medium) Medium->SetActive(medium);
    if (High) High->SetActive(high);
}
