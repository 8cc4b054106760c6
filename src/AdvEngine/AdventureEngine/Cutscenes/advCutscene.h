#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class Video;
class vxEffect;
} // namespace VX

namespace Adv {

/// The root component of a cutscene scene. It plays the videos and effects of its object, loads its interface panel,
/// hides the gameplay menu, and announces its start, its skip and its end (once, skipped or not). What follows the
/// end is up to whoever started it.
class advCutscene : public Engine::Component {
public:
    using StartHandler = Callback<Ref<advCutscene>>;
    using SkipHandler = Callback<Ref<advCutscene>>;
    using SkipHandler2 = Callback<Ref<advCutscene>>;
    using EndHandler = Callback<Ref<advCutscene>, bool /*isSkip*/>;
    using EndHandler2 = Callback<Ref<advCutscene>, bool /*isSkip*/>;

    static inline StaticEvent<Ref<advCutscene>> OnCutsceneStart;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneStartBroadcast;
    /// Raised when a cutscene ends, `isSkip` true when it was skipped.
    static inline StaticEvent<Ref<advCutscene>, bool> OnCutsceneEndBroadcast;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneSkip;
    static inline StaticEvent<Ref<advCutscene>> OnCutsceneSkipBroadcast;
    /// Raised by this cutscene just before the broadcast.
    Event<Ref<advCutscene>, bool> OnCutsceneEnd;

    /// The panel loaded when the cutscene starts; empty loads none.
    std::string InterfaceSceneName = "Movie_widescreen";
    /// Waited for; when empty at start, the videos of the cutscene's own object.
    std::vector<Ref<Video>> Videos;
    /// Waited for; when empty at start, the effects of the cutscene's own object.
    std::vector<Ref<vxEffect>> Effects;
    bool HideSkipButton = true;
    int ShowSkipAfterClicks = 1;
    float ShowSkipAfterSeconds = 30;
    /// End after Duration instead of waiting for the videos and effects.
    bool FixedDuration = false;
    float Duration = 0;
    bool UsedInReplay = false;
    bool CutsceneEnded = false;

    /// Ends the cutscene once: this cutscene's end event, then the broadcast; nothing after a skip.
    void CutsceneEnd(bool isSkip);
    void CallCutsceneEndBroadcast(bool isSkip);
    /// Stops the videos, effects and sounds and ends it as skipped; once, and not after the end.
    void CutsceneSkip();
    void StopAllVideos();
    void StopAllEffects();
    bool IsSkip() const { return _isSkip; }
    bool IsSkipped() const { return _cursceneSkipped; }

    /// The last cutscene that started; none once a cutscene is destroyed.
    static Ref<advCutscene> CurrentCutscene() { return *currentCutScene; }
    static bool IsCutSceneRunned() { return bool(*currentCutScene); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine EndWatch();

    bool _isSkip = false;
    bool _cursceneEnded = false;
    bool _cursceneSkipped = false;
    static inline RunStatic<Ref<advCutscene>> currentCutScene;
};

} // namespace Adv
