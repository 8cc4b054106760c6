#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// A case-file page of the diary, with its recording player, which stays hidden until the player opens it.
class Diary_CaseFiles_Private : public Component {
public:
    Ref<SceneObject> PlayerContainer;

private:
    void OnEnable() override;
};

} // namespace Adv
