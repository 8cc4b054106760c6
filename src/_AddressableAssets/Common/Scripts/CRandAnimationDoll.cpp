/*
 * On entering its state, draws an entry from a weighted list and hands it to the animator as an
 * integer.
 */
#include "_AddressableAssets/Common/Scripts/CRandAnimationDoll.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(CRandAnimationDoll, Engine::StateBehaviour, distribution);

CRandAnimationDoll::CRandAnimationDoll() : randomTransitionId(Engine::Animator::StringToHash("Doll_Random")) {}

void CRandAnimationDoll::OnStateEnter(Engine::Animator& animator, int /*layer*/) {
    // With an empty list the animator keeps its previous integer.
    if (distribution.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(distribution.size()));
    animator.SetInteger(randomTransitionId, distribution[index]);
}
