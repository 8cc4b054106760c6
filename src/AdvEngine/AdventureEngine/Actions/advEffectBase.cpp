#include "AdvEngine/AdventureEngine/Actions/advEffectBase.h"

ENGINE_TYPE(Adv::advEffectBase, Engine::Component, StartOnEnable);

namespace Adv {

void advEffectBase::EffectEnd() { OnEffectEnd.Raise(); }

void advEffectBase::OnEnable() {
    if (StartOnEnable) StartEffect();
}

} // namespace Adv
