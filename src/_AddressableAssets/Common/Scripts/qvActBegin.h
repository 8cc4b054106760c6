#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace QV1 {

/// In an act's first room: records the act as the current one and, until the act's title action has run, holds the
/// game paused and the gameplay menu hidden, so that the title plays over the bare room. The title action must run
/// by itself (an effect or a sequence started by the room) while the game is paused; without one the menu shows at
/// once.
class qvActBegin : public Component {
public:
    int Act = 0;
    /// The title's action; its end lets the game go on.
    Ref<Adv::advActionMB> ActAnimationAction;
    /// Whether the title is still to play; found when the component is made.
    bool bAnimation = false;
    /// Frames left in which controller icons are cleared away.
    int counter = 5;

    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    void MenuLoaded();
    /// Lets the menu's own opening play for a frame before this component goes.
    Routine PlayGameplayMenuAnim(Ref<SceneObject> menu);
    void MenuAnimEnd(Ref<SceneObject> menu);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool subscribed_ = false;
};

} // namespace QV1
