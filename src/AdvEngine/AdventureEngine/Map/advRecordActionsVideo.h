#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;
class advActionMB;

/// Records a video of one action being executed: drags its item onto its zone, runs it, waits for its effects (at
/// most 10 s) and stops recording once the clip is converted.
class advRecordActionsVideo : public Component {
public:
    enum Stage { Started = 0, ActionExecuted = 1, ActionFinished = 2, Stopping = 3, Converted = 4 };

    bool bInRecord = false;
    int RecordStage = Started;
    Ref<advAction> Action;

    Routine RecordActionVideo(Ref<advAction> action);
    static void DragUseItem(Ref<advAction> action);
    static void DragUseItem(Ref<advActionMB> zone, Vec2 fingerPosition);
    void OnVideoConverted();
    void AdvActionsManager_OnActionExecuteFinish(Ref<advAction> action);

private:
    void OnDisable() override;
    Routine Record(Ref<advAction> action);
    /// Gives back what a recording took: the execution lock, the mouse and the time scale.
    void EndRecording();

    float savedTimeScale_ = 1;
    bool lockedActions_ = false;
};

} // namespace Adv
