#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// One stage of the staged rating prompt: after a delay, and once no cutscene runs, opens the panel "RateApp" unless
/// the player already answered for this stage. The answer is the common integer "RateApp".
class RateApp : public Component {
public:
    enum class State : int32_t { firstRun = 0, rated = 1, lateScene1 = 2, lateScene2 = 3, lateScene3 = 4, never = 5 };

    static constexpr const char* ProfileKey = "RateApp";
    static constexpr const char* PanelScene = "RateApp";

    /// The stage this component stands for (0, 1 or 2); -1 shows nothing.
    int32_t sceneId = -1;
    float mDelay = 0;

    /// The panel's buttons.
    void OnNowClick();
    void OnLateClick();
    void OnNeverClick();

    /// The stage of the prompt on screen, -1 when none.
    static int32_t CurrentStage();
    static State StoredState();

private:
    void OnFirstFrame() override;
    Routine Check();
    static void Store(State state);
    static State LaterAnswer(int32_t stage);

    bool mStarted = false;
};

} // namespace VX
