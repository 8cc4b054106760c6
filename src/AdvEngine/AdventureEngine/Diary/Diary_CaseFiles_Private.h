#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// The private view of a case file, with the area of its recording player, hidden until a recording is played.
class Diary_CaseFiles_Private : public Component {
public:
    Ref<SceneObject> PlayerContainer;

private:
    void OnEnable() override;
};

} // namespace Adv
