#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RootObject;
class vxEffect;
} // namespace VX

namespace Adv {

class advAction;
class advActionMB;

/// How sparkles are shown: the in-turn kinds sparkle one zone at a time, the others all at once.
enum class advHighlightPeriodicity : int32_t {
    HighPriorityAll = 0,
    HighPriorityEachInTurn = 1,
    All = 2,
    AllInTurn = 3
};

/// One zone that may sparkle.
struct HighlightDesc {
    Ref<advActionMB> ActionMB;
    Ref<vxEffect> EffectPrefub;
    /// Order of addition: the tie-break among equal priorities.
    int32_t Index = 0;
    /// 1 important, 2 ordinary, 3 flagged for sparkles.
    int32_t Priority = 0;
    bool Activated = false;
    Ref<vxEffect> Effect;
};

/// Priority first, then order of addition; a missing entry sorts first.
struct PriorityComparer {
    bool operator()(const std::shared_ptr<HighlightDesc>& a, const std::shared_ptr<HighlightDesc>& b) const;
};

/// Makes the zones of the current level sparkle where something can be done: the important ones first, one at a time
/// by default. Rebuilt after every finished action and at unpause; never on Expert.
class advHighlightsController : public Component {
public:
    std::vector<std::shared_ptr<HighlightDesc>> highlights;
    int32_t highlightsCounter = 0;
    std::shared_ptr<HighlightDesc> currentHighlight;
    advHighlightPeriodicity highlightType = advHighlightPeriodicity::HighPriorityEachInTurn;
    Ref<vxEffect> HighlightEffectSmall;
    Ref<vxEffect> HighlightEffectMiddle;
    Ref<vxEffect> HighlightEffectStrong;
    /// Game-logic locations already looked into during one rebuild, so that nested zooms are looked into once.
    std::vector<std::string> visitedScenes;

    static constexpr const char* SavedSuffix = "_highlight";
    static constexpr const char* TutorialStepTitle = "Adv: Show tutorial panel";

    void RefreshActionHighlights();
    void AddZoneHighlight(Ref<advActionMB> zone, Ref<vxEffect> effect, int32_t priority, bool checkSave);
    void AddZoneHighlight_Small(Ref<advActionMB> zone, bool checkSave, int32_t priority);
    void AddZoneHighlight_Middle(Ref<advActionMB> zone, bool checkSave, int32_t priority);
    void AddZoneHighlight_Strong(Ref<advActionMB> zone, bool checkSave, int32_t priority);
    void RemoveZoneHighlight(Ref<advActionMB> zone, bool checkSave);
    void ActivateZoneHighlight(std::shared_ptr<HighlightDesc> highlight);
    void DeactivateZoneHighlight(std::shared_ptr<HighlightDesc> highlight);
    void RemoveAllHighlights();
    void SetHighlightsVisible(bool visible);
    Routine WaitAndUpdateHighlight(float seconds);

    static bool IsHintAction(Ref<advActionMB> zone);
    int32_t GetActionPriority(Ref<advAction> action);
    /// The best priority of a game-logic location's actions; 10 when already looked into.
    int32_t GetLocationPriority(const std::string& location);

    void OnActionExecuteFinish(Ref<advAction> action);
    void OnPaused(bool paused);
    void OnLevelPaused(Ref<RootObject> root, bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    bool InTurn() const;
    Ref<RootObject> SceneRoot() const;
    Vec3 SparklePoint(Ref<advActionMB> zone) const;
    void UpdateHighlights();
    Routine DestroyWhenEnded(std::shared_ptr<HighlightDesc> highlight, Ref<vxEffect> effect);
};

} // namespace Adv
