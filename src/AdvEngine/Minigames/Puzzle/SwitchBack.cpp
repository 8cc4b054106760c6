#include "AdvEngine/Minigames/Puzzle/SwitchBack.h"

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

namespace Minigames {
namespace {

void EnableAll(const std::vector<Ref<Switch>>& switches, bool bEnabled) {
    for (const Ref<Switch>& sw : switches) {
        if (sw) sw->SetEnabled(bEnabled);
    }
}

/// The effect under the board, removed once it has played.
void PlayOnce(Ref<VX::vxEffect> effect, Ref<SceneObject> board, bool keepWorldPosition) {
    const Ref<VX::vxEffect> instance =
        vxEffect::InstantiateEffect(effect, board, /*bSetPosition=*/false, /*bWorldPositionStays=*/keepWorldPosition);
    if (!instance) return;
    instance->WaitForAnimation(VX::vxEffect::AnimationDelegate(instance, [instance] {
        if (instance) Destroy(&instance->Owner());
    }));
}

} // namespace

Routine SwitchBack(std::vector<Ref<Switch>> switches, float seconds, Ref<MinigameController> controller,
                   SwitchBackEffects effects) {
    EnableAll(switches, false);
    co_await Seconds(seconds);
    // A skip or a win in the pause has laid out the board, and taken the taps away, for good.
    if (!controller || !controller->IsActive() || controller->IsSkipped()) co_return;
    if (effects.OnWrong) PlayOnce(effects.OnWrong, &controller->Owner(), effects.OnWrongKeepsWorldPosition);
    // By index: a switch that moves may make others move too.
    for (size_t i = 0; i < switches.size(); ++i) {
        const Ref<Switch> sw = switches[i];
        if (!sw || !sw->IsInRightState()) continue;
        sw->SwitchState(/*force=*/true);
        if (effects.EachSwitch) {
            vxEffect::InstantiateEffect(effects.EachSwitch, &sw->Owner(), /*bSetPosition=*/true,
                                        /*bWorldPositionStays=*/true);
        }
    }
    EnableAll(switches, true);
}

} // namespace Minigames
