#pragma once

#include "AdvEngine/ActionListCore/ActionList.h"

namespace Adv {

class ActionListAsset;

/// The list on the "GameEngine" object that plays list assets. It ends only once every pending play has ended.
class RuntimeActionList : public ActionList {
public:
    void Play(Ref<ActionListAsset> asset);
    void EndCutscene() override;

    int32_t numRunning = 0;
};

/// A list placed in a scene to be started by a step or by content.
class Cutscene : public ActionList {};

} // namespace Adv
