/*
 * Reads the quality level once, at creation, and switches each listed object and component on or
 * off by that entry's own three flags.
 */
#include "AdvEngine/VXEngine/Gfx/QualityLOD.h"

#include "Engine/Graphics/Quality.h"

ENGINE_RECORD(QualityLOD::GameObjectData, Obj, Low, Medium, High);
ENGINE_RECORD(QualityLOD::ComponentData, Mb, Low, Medium, High);
ENGINE_TYPE(QualityLOD, Engine::Component, RestrictForPlatforms, Objects, Components);

bool QualityLOD::ForLevel(int level, bool low, bool medium, bool high) {
    if (level == 0) return low;
    if (level == 1) return medium;
    return high;
}

void QualityLOD::GameObjectData::SetQualityLevel(int level) const {
    // An entry without an object is passed over; an object listed twice ends as its last entry
    // says.
    if (Obj) Obj->SetActive(ForLevel(level, Low, Medium, High));
}

void QualityLOD::ComponentData::SetQualityLevel(int level) const {
    if (Mb) Mb->SetEnabled(ForLevel(level, Low, Medium, High));
}

void QualityLOD::OnCreate() {
    // On an excluded platform the entries are left as they were.
    if (!RestrictForPlatforms.IsRightPlatform()) return;
    const int level = Engine::Quality::Level();
    for (const GameObjectData& entry : Objects) entry.SetQualityLevel(level);
    for (const ComponentData& entry : Components) entry.SetQualityLevel(level);
}
