#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// The root component of a cutscene scene. It announces the cutscene's start and its end, skipped or not.
class advCutscene : public Engine::Component {
public:
    using EndHandler = Callback<Ref<advCutscene>, bool /*isSkip*/>;

    static inline StaticEvent<Ref<advCutscene>> OnCutsceneStart;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneStartBroadcast;
    /// Raised when a cutscene ends, `isSkip` true when it was skipped.
    static inline StaticEvent<Ref<advCutscene>, bool> OnCutsceneEndBroadcast;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneSkip;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneSkipBroadcast;
    /// Raised by this cutscene just before the broadcast.
    Event<Ref<advCutscene>, bool> OnCutsceneEnd;

    /// Ends the cutscene once: this cutscene's end event, then the broadcast.
    void CutsceneEnd(bool isSkip);
    void CallCutsceneEndBroadcast(bool isSkip);
    /// Ends it as skipped.
    void Skip();
    bool IsSkip() const { return _isSkip; }
    /// The last cutscene that started; none once a cutscene is destroyed.
    static Ref<advCutscene> CurrentCutscene() { return *currentCutScene; }

    std::string InterfaceSceneName = "Movie_widescreen";
    bool FixedDuration = false;
    float Duration = 0;
    bool UsedInReplay = false;
    bool CutsceneEnded = false;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine EndAfterDuration();

    bool _isSkip = false;
    bool _cursceneEnded = false;
    static inline RunStatic<Ref<advCutscene>> currentCutScene;
};

} // namespace Adv
