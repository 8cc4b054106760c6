#pragma once

#include "AdvEngine/VXEngine/Sequences/Sequence.h"

namespace Adv {
class advCutscene;
}

namespace VX {

class Fader;
class RootObject;
class SceneOperationBase;
class vxEffect;

/// Closes a close-up window at once.
class SequenceEvent_CloseZoom : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string levelName;
};

/// Plays an effect over the current level, and ends when its animations have.
class SequenceEvent_Effect : public SequenceEventBase {
public:
    static Ref<SequenceEvent_Effect> Create(Ref<vxEffect> effect);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
    void Update() override;

    Ref<vxEffect> EffectPrefab;
    bool DestroyEffectAtEnd = false;

private:
    void OnEffectEnd();
    void OnGameLevelSceneLoad(Ref<RootObject> root);
    Ref<vxEffect> _vxEffect;
    Ref<SequenceMB> _sequence;
};

/// Fades a screen fader in (to black) or out, and ends with the fade.
class SequenceEvent_Fader : public SequenceEventBase {
public:
    static Ref<SequenceEvent_Fader> Create(Ref<Fader> fader, bool isFadeIn);
    void SetFader(Ref<Fader> newFader) { fader = newFader; }
    bool Ready() override { return true; }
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
    bool Ready() override { return true; }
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

/// Starts a level change without fader, and ends at once.
class SequenceEvent_LoadLevel : public SequenceEventBase {
public:
    static Ref<SequenceEvent_LoadLevel> Create(std::string sceneName, bool bZoom, bool bUnloadAllPanels);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string sceneName;
    /// Open as a zoom window.
    bool bZoom = false;
    bool bUnloadAllPanels = false;
};

/// Loads an interface scene, after unloading the others when asked, or inside a fade of its own. Ends at once.
class SequenceEvent_LoadPanel : public SequenceEventBase {
public:
    static Ref<SequenceEvent_LoadPanel> Create(std::string sceneName, bool bFader, bool bUnloadAllScenes,
                                               bool bUnloadGameMenu);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string sceneName;
    bool bFader = false;
    bool bUnloadAllScenes = false;
    bool bUnloadGameMenu = false;
    /// Single-level mode when the event was made.
    bool IsSingleLevelMode = false;

private:
    void RunFaded() const;
    void Load();
};

/// Waits seconds of game time.
class SequenceEvent_Pause : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
    void Update() override;

    float pauseTime = 0;

private:
    float timeCounter = 0;
    Ref<SequenceMB> sequence;
};

/// Ends in the step that starts it, so the next event starts a frame later.
class SequenceEvent_WaitFrame : public SequenceEventBase {
public:
    static Ref<SequenceEvent_WaitFrame> Create();
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
    void Update() override;

private:
    float counter = 0;
    Ref<SequenceMB> sequence;
};

/// Plays a cutscene, and ends in the step after it has ended or was skipped.
class SequenceEvent_RunCutscene : public SequenceEventBase {
public:
    static Ref<SequenceEvent_RunCutscene> Create(std::string sceneName, bool bFader);
    bool Ready() override { return true; }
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
    bool Ready() override { return true; }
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
