#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class Tutorial;
class TutorialStage;
enum class TutorialActionStates : int32_t;

/// Every tutorial of the game, and the one that runs: starts, advances, closes and ends it, and keeps the player's
/// progress as per-profile global booleans. Named by the resource "References", which is how it gets loaded.
class TutorialsManager : public Asset {
public:
    using TutorialHandler = Callback<Ref<Tutorial>>;
    using TutorialChangeStageHandler = Callback<Ref<Tutorial>, int /*newStage*/, int /*oldStage*/>;

    static inline StaticEvent<Ref<Tutorial>> OnTutorialStart;
    static inline StaticEvent<Ref<Tutorial>> OnTutorialClose;
    static inline StaticEvent<Ref<Tutorial>> OnTutorialEnd;
    static inline StaticEvent<Ref<Tutorial>, int, int> OnTutorialStageChanged;

    std::vector<Ref<Tutorial>> Tutorials;
    /// The running tutorial, or none.
    Ref<Tutorial> StartedTutorial;

    /// The registered manager; loads the references to find it, with an error when there is none.
    static Ref<TutorialsManager> GetInstance();
    /// The manager when the references have already made one; never loads them, never complains.
    static Ref<TutorialsManager> IfExists();
    static Ref<Tutorial> GetTutorial(const std::string& name);
    static std::vector<Ref<Tutorial>> GetAllTutorials();

    /// The player turned tutorials off: only "do not skip" tutorials and stages are offered.
    static bool IsTutorialsSkipped();
    static void SetIsTutorialsSkipped(bool skipped);

    bool IsTutorialEnded(const std::string& name) const;
    bool IsTutorialShown(const std::string& name) const;
    bool IsTutorialShown(Ref<Tutorial> tutorial) const;
    /// False when no listed tutorial bears the name.
    bool SetTutorialEnded(const std::string& name, bool ended);

    bool IsTutorialStarted() const { return static_cast<bool>(StartedTutorial); }
    bool IsTutorialStarted(const std::string& name) const;
    Ref<Tutorial> GetStartedTutorial() const { return StartedTutorial; }
    Ref<TutorialStage> GetCurrentStage() const;
    int TutorialCurrentStage() const;
    Ref<TutorialStage> GetStageInCurrentTutorial(const std::string& stageName) const;

    /// Ends the running tutorial, then starts this one at its first available stage.
    bool TutorialStart(const std::string& name);
    /// Closes the running tutorial without ending it, then shows this one's stage at `index`.
    bool TutorialStartAtStage(const std::string& name, int index);
    bool TutorialStartAtStage(const std::string& name, Ref<TutorialStage> stage);
    /// Ends the running tutorial: its shown stage done, its "_Ended" flag set, its objects destroyed.
    bool TutorialEnd();
    bool TutorialSkip() { return TutorialEnd(); }
    /// Stops the running tutorial without ending it.
    void TutorialClose(bool markCurrentStageAsDone);
    void _TutorialClose(Ref<Tutorial> tutorial);
    void _TutorialEnd(Ref<Tutorial> tutorial);

    bool TutorialNextStage(bool markCurrentStageAsDone);
    bool TutorialPrevStage(bool markCurrentStageAsDone);
    bool TutorialFirstEvailableStage(bool markCurrentStageAsDone, Ref<TutorialStage> ignoreStage);
    bool TutorialShowStage(bool markCurrentStageAsDone, Ref<TutorialStage> stage);
    bool ShowForAction(const std::string& actionName, TutorialActionStates actionState, bool markCurrentAsShown);
    void CloseTutorialByAction(Ref<Adv::advAction> action);
    bool CloseTutorialByItem(const std::string& itemName);

    /// Turns every tutorial off for the profile and marks the first room's opening steps as done.
    static void DisableAllTutorials();
    /// Destroys a tutorial asset and takes it off the list.
    static void DeleteTutorial(Ref<Tutorial> tutorial);

    /// The tutorial being ended right now, while its close event runs; none otherwise.
    Ref<Tutorial> EndingTutorial() const { return endingTutorial_; }

private:
    void OnLoaded() override;
    void OnDestroy() override;
    void StageChanged(Ref<Tutorial> tutorial, int newStage, int oldStage);
    static void ResetCursor();

    Ref<Tutorial> endingTutorial_;
    static inline RunStatic<Ref<TutorialsManager>> _instance;
};

} // namespace VX
