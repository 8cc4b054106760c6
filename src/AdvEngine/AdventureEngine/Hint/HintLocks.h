#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// What every hint button does with an answer: whether it spends the charge, and the short locks that keep the
/// player from tapping while the pointer flies.
namespace HintLocks {
/// False for a zone whose action is neither important nor low-important: a hint that only points the way.
bool SpendsCharge(Ref<SceneObject> target);
/// Gameplay for 1.5 s (2.5 s when the action needs an item), buttons half a second longer.
void LockFor(Ref<SceneObject> target);
/// The automatic play-through answers its own hints.
bool AutoPlayRunning();
/// Expert, or the pointer hidden while gameplay is locked: a press is not passed on.
bool PressIgnored(bool checkGameplayLock);
} // namespace HintLocks

} // namespace Adv
