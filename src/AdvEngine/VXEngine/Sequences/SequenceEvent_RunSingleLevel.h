#pragma once

#include "AdvEngine/VXEngine/Sequences/Sequence.h"

namespace Adv {
class advHOObserver;
}
namespace Minigames {
class MinigameObserver;
}

namespace VX {

/// Replays one finished level in single-level mode, and ends after the set number of wins there, its hidden-object
/// finish, or when the player leaves the replayed scenes. The other runners are then destroyed.
class SequenceEvent_RunSingleLevel : public SequenceEventBase {
public:
    static Ref<SequenceEvent_RunSingleLevel> Create(std::string sceneName, bool bFader, int32_t minigamesWinsCount);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
    void OnDestroyEvent() override;

    std::string SceneName;
    bool bFader = true;
    int32_t MinigamesWinsCount = 1;

private:
    void OnMinigameWin(Ref<Minigames::MinigameObserver> observer);
    void OnHOFinish(Ref<Adv::advHOObserver> observer);
    void OnSingleLevelEnd();
    /// One counted win in the replayed scene, held by that observer's object.
    void CountWin(Ref<SceneObject> observer);
    void Finish();
    void Unsubscribe();
    void DestroyOtherRunners() const;

    Ref<SequenceMB> sequence;
    int32_t MinigamesWinCounter = 0;
    bool bStarted = false;
};

} // namespace VX
