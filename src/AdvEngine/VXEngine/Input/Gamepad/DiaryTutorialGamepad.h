#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class CollectionMode;

/// In the diary: once per profile, a gamepad player who has seen the diary's first tutorial step is shown its
/// gamepad step; a click on a mode tab moves on from it.
class DiaryTutorialGamepad : public Component {
public:
    static constexpr const char* TutorialName = "Diary";
    static constexpr const char* Location = "Gate_Gate";
    static constexpr const char* StartedVar = "DiaryTutorialStarted";
    static constexpr const char* ContinuedVar = "DiaryTutorialContinued";

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    static bool ShouldStart();
    Routine StartTutorial();
    void OnModeClick(Ref<CollectionMode> mode);
};

} // namespace VX
