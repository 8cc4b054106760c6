#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class TutorialStage;
enum class TutorialActionStates : int32_t;

/// An ordered list of stages, at most one of them on screen, with the saved flags name + "_Ended" and + "_Shown".
class Tutorial : public Asset {
public:
    const std::string& TutorialName() const { return _tutotialName; }
    void SetTutorialName(std::string name);
    /// Starts even when the player has turned tutorials off.
    bool DoNotSkip() const { return _doNotSkip; }
    void SetDoNotSkip(bool doNotSkip) { _doNotSkip = doNotSkip; }

    std::vector<Ref<TutorialStage>> TutorialStages;
    /// The stage on screen now, or none.
    Ref<TutorialStage> CurrentStage;

    bool Ended() const;
    void SetEnded(bool ended);
    bool Shown() const;
    void SetShown(bool shown);

    /// Closes the shown stage as done, then shows the first available one; false when there is none.
    bool Start();
    /// Shows the stage at `index` whatever its state; false outside the list.
    bool StartAtStage(int index);
    /// Marks the tutorial ended and destroys every stage's objects.
    void End();
    /// Hides the shown stage, marking it done when asked.
    void Close(bool markCurrentStageAsDone);
    void CloseAllStages();
    void ShowFirstAvailableStage(bool markCurrentStageAsDone, Ref<TutorialStage> ignoreStage);
    /// As ShowFirstAvailableStage with `stage` as the next; a stage of another tutorial is ignored.
    void ShowStage(bool markCurrentStageAsDone, Ref<TutorialStage> stage);
    bool ShowActionTutorial(const std::string& actionName, TutorialActionStates actionState);
    void CloseByAction(Ref<Adv::advAction> action);
    bool CloseByItem(const std::string& itemName);
    void NextStage(bool markCurrentStageAsDone);
    void PrevStage(bool markCurrentStageAsDone);

    Ref<TutorialStage> GetFirstAvailableStage(Ref<TutorialStage> ignoreStage);
    Ref<TutorialStage> GetAvailableActionStage(const std::string& actionName, TutorialActionStates actionState);
    int GetStageIndex(Ref<TutorialStage> stage) const;
    Ref<TutorialStage> GetStage(int index) const;
    /// As GetStage, logging an error out of range.
    Ref<TutorialStage> GetTutorialStage(int index) const;
    Ref<TutorialStage> GetTutorialStage(const std::string& stageName) const;
    const std::vector<Ref<TutorialStage>>& GetAllTutorialStages() const { return TutorialStages; }
    int GetNumStages() const { return static_cast<int>(TutorialStages.size()); }
    Ref<TutorialStage> GetCurrentStage() const { return CurrentStage; }
    int GetCurrentStageIndex() const;

private:
    void MoveBy(int step, bool markCurrentStageAsDone);
    static bool PassesSkipFilter(const TutorialStage& stage);

    std::string _tutotialName = "New tutorial";
    bool _doNotSkip = false;
};

} // namespace VX
