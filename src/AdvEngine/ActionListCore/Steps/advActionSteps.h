#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace VX {
class Sequence;
}

namespace Adv {

class advAction;
class advInventoryItem;

/// "Adv: Begin tutorial".
class advActionBeginTutorial : public Action {
public:
    advActionBeginTutorial();
    float Run(ActionParams param) override;

    std::string tutorialName;
};

/// "Adv: Close Zoom": waits its pause, then closes (or with `Hide` hides) the close-up that holds the list. The list
/// stops after it.
class advActionCloseZoom : public Action {
public:
    advActionCloseZoom();
    float Run(ActionParams param) override;
    int32_t End(const std::vector<Ref<Action>>& actions) override;

    bool Hide = false;
};

/// "Adv: Execute action": kept so that old lists load; it only reports that it is out of use.
class advActionExecuteAction : public Action {
public:
    advActionExecuteAction();
    float Run(ActionParams param) override;

    Ref<advAction> action;
};

/// "Adv: Execute action string": out of use, like the above.
class advActionExecuteActionString : public Action {
public:
    advActionExecuteActionString();
    float Run(ActionParams param) override;

    std::string ActionName;
    std::string SceneName;
};

/// "Adv: Remove inventory item": out of use, like the above.
class advActionRemoveInventoryItem : public Action {
public:
    advActionRemoveInventoryItem();
    float Run(ActionParams param) override;

    Ref<advInventoryItem> item;
};

/// "Adv: Run cutscene by name". The list stops after it.
class advActionRunCutscene : public Action {
public:
    advActionRunCutscene();
    float Run(ActionParams param) override;
    int32_t End(const std::vector<Ref<Action>>& actions) override;

    std::string cutsceneName;
};

/// "Adv: Run sequence": plays an authored sequence, with gameplay locked. The list stops after it.
class advActionRunSequence : public Action {
public:
    advActionRunSequence();
    float Run(ActionParams param) override;
    int32_t End(const std::vector<Ref<Action>>& actions) override;

    Ref<VX::Sequence> sequence;
};

/// "Adv: Show tutorial panel": a text, or a numbered series of texts.
class advActionShowTutorialPanel : public Action {
public:
    advActionShowTutorialPanel();
    float Run(ActionParams param) override;

    std::string textID;
    int32_t count = 0;
    bool isLoop = true;
};

} // namespace Adv
