#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class DragableObject;
}

namespace Adv {

class advAction;
class advActionMB;

/// On a draggable item: while it is dragged and the zone it is meant for can act, a pending hint says what to do.
class UseItemHint : public Component {
public:
    /// The hint's text id.
    std::string textID;
    /// Above 0: how many numbered variants of the text to show in turn.
    int32_t count = 0;
    bool isLoop = true;
    /// The zone whose action the item is for.
    Ref<advActionMB> ActionToExecute;
    /// Show even while that action cannot run.
    bool showAlways = false;

    void MyDragable_OnDragStart(Ref<DragableObject> dragable);
    void MyDragable_OnDragEnd(Ref<DragableObject> dragable);
    void AdvActionsManager_OnActionExecute(Ref<advAction> action);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void CloseHint();

    Ref<DragableObject> MyDragable;
};

} // namespace Adv
