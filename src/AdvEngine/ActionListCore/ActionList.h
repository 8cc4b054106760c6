#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace Adv {

class ActionListManager;

enum class ActionListType { PauseGameplay = 0, RunInBackground = 1 };
enum class ActionListSource { InScene = 0, AssetFile = 1 };

/// An ordered list of steps on a scene object, run one after another. While it runs it is registered with the list
/// manager of the object tagged "GameEngine"; without that manager it does not start.
class ActionList : public Engine::Component {
public:
    virtual Action::ActionParams CreateActionParams();
    /// Starts at step 0, after `triggerTime` when that is above 0.
    virtual void Interact();
    /// Starts at step i.
    void Interact(int32_t i);
    /// Goes on at step i without registering.
    void BeginActionList(int32_t i);
    /// Runs the whole list again from step 0 in skip mode.
    void Skip();
    /// Stops the list where it is: no step of it resumes.
    void Reset();
    void Kill();
    void TurnOn();
    void TurnOff();
    /// The list has ended.
    virtual void EndCutscene();

    bool IsRunning() const { return nextActionNumber >= 0; }
    /// The steps it runs: those of its asset file when it reads one, else its own.
    const std::vector<Ref<Action>>& Steps() const;
    Ref<ActionListManager> Manager() const { return actionListManager; }

    bool isSkippable = true;
    float triggerTime = 0;
    bool autosaveAfter = false;
    ActionListType actionListType = ActionListType::PauseGameplay;
    std::vector<Ref<Action>> actions;
    Ref<ActionListAsset> assetFile;
    ActionListSource source = ActionListSource::InScene;
    bool isSkipping = false;
    int32_t nextActionNumber = -1;
    LayerMask LayerHotspot;
    LayerMask LayerOff;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class ActionRunActionList;

    void ProcessAction(int32_t i);
    void Register();
    Routine InteractCoroutine();
    Routine RunAction(Ref<Action> action);
    /// Sends "Interact" to another list, as a linked cutscene is started.
    static void SendInteract(Ref<ActionList> list);

    Ref<ActionListManager> actionListManager;
    Action::ActionParams actionParams;
    Routine stepRoutine_;
    Routine interactRoutine_;
};

} // namespace Adv
