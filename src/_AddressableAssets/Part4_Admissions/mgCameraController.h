#pragma once

#include "AdvEngine/Minigames/FindDifference/mgFindDifferenceController.h"

#include <vector>

namespace VX {
class ClickableObjectEventsContayner;
}

namespace Minigames {

class mgCameraStage;

/// The surveillance camera's matches: find the differences in stages, one pair of pictures after another. A stage
/// found whole shows "analysing", then "no matches" (or, on the last stage, "matches found"), then opens the next.
/// After the last, the camera's zoom is shown, and a tap on it wins. The stage and the finish are saved, so a player
/// who leaves comes back to the same stage.
class mgCameraController : public mgFindDifferenceController {
public:
    static constexpr const char* STAGE_SAVE_VAR = "Camera_mg_stage";
    static constexpr const char* IS_FINISHED_VAR = "Camera_mg_finished";

    Ref<mgCameraStage> current_stage;
    int32_t stage_index = 0;
    /// In the order they are played.
    std::vector<Ref<mgCameraStage>> stages;
    Ref<SceneObject> ref_analisyng_message;
    Ref<SceneObject> ref_matches_not_found_message;
    Ref<SceneObject> ref_matches_found_message;
    /// Its text shows how many differences of the stage are left.
    Ref<SceneObject> ref_progress_message;
    /// Shown after the last stage; a tap on it wins.
    Ref<VX::ClickableObjectEventsContayner> zoom_animation;
    /// Shown to a player who comes back after the last stage without having tapped the zoom.
    Ref<VX::ClickableObjectEventsContayner> zoom_animation_loop;
    /// Kept for authored scenes: the messages keep fixed times.
    float AnalisyngMessageTime = 2;
    float MatchesMessageTime = 1;

    /// While playing: solved once every stage is behind.
    void CheckWinState() override;
    bool ClickHandler(Ref<VX::ClickableObject> obj) override;
    /// Once, on the first start: opens the saved stage, and the zoom to a player who finished them all.
    void SetMinigameEnable(bool bEnabled) override;

    bool ClickHandlerWin(Ref<VX::ClickableObject> obj);
    void ActivateStage(int32_t index, bool atStart);
    void ActivateNextStage();
    void ShowProgress();
    void ShowMessage(Ref<SceneObject> message, bool shown);
    void ChangeClickableZones(const std::vector<Ref<SceneObject>>& zones);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int32_t StageCount() const { return static_cast<int32_t>(stages.size()); }
    bool IsLastStage() const { return stage_index >= StageCount() - 1; }
    int32_t LoadStageIndex();
    void StartStageEnd();
    Routine DelayShowMessage();
    Routine DelayActivateNextStage(float delay);
};

} // namespace Minigames
