#pragma once

#include "AdvEngine/VXEngine/Sequences/Sequence.h"

namespace Adv {
class advCutscene;
}

namespace VX {

class Fader;
class RootObject;
class SceneOperationBase;

/// Fades a screen fader in (to black) or out, and ends with the fade.
class SequenceEvent_Fader : public SequenceEventBase {
public:
    static Ref<SequenceEvent_Fader> Create(Ref<Fader> fader, bool isFadeIn);
    void SetFader(Ref<Fader> newFader) { fader = newFader; }
    bool Run(Ref<SequenceMB> runner) override;
    void OnDestroyEvent() override;

    Ref<Fader> fader;
    bool isFadeIn = false;

private:
    void OnFadeEnd(Ref<Fader> ended);
    Ref<SequenceMB> sequence;
};

/// Unloads all scenes, then loads a cutscene scene, and ends when it has loaded.
class SequenceEvent_LoadCutscene : public SequenceEventBase {
public:
    static Ref<SequenceEvent_LoadCutscene> Create(std::string sceneName);
    bool Run(Ref<SequenceMB> runner) override;
    void OnDestroyEvent() override;

    std::string sceneName;
    bool bUnloadGameMenu = false;
    /// Single-level mode when the event was made.
    bool IsSingleLevelMode = false;

private:
    void OnAllScenesUnload();
    void OnLoadFinished();
    std::shared_ptr<SceneOperationBase> _operationBase;
    Ref<SequenceMB> _sequence;
};

/// Plays a cutscene, and ends in the step after it has ended or was skipped.
class SequenceEvent_RunCutscene : public SequenceEventBase {
public:
    static Ref<SequenceEvent_RunCutscene> Create(std::string sceneName, bool bFader);
    bool Run(Ref<SequenceMB> runner) override;
    void Update() override;
    void OnDestroyEvent() override;

    std::string cutsceneName;
    bool bFader = true;

private:
    void OnCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool isSkip);
    Ref<SequenceMB> sequence;
    bool _cutsceneFinished = false;
};

/// Starts a level change, and ends when the level has arrived.
class SequenceEvent_RunLevel : public SequenceEventBase {
public:
    static Ref<SequenceEvent_RunLevel> Create(std::string sceneName, bool bFader, bool bZoom, bool bUnloadAllPanels);
    bool Run(Ref<SequenceMB> runner) override;
    void OnDestroyEvent() override;

    std::string levelName;
    bool bFader = true;
    /// Open as a zoom window.
    bool bZoom = false;
    bool bUnloadAllPanels = true;

private:
    void OnEndFadeLoad(std::string sceneName);
    void OnLevelActivated(Ref<RootObject> level, bool bZoomLevel);
    void Arrived();
    Ref<SequenceMB> sequence;
};

} // namespace VX
