#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <string>
#include <vector>

namespace Adv {
class advAdventureParams;
}

namespace VX {

class RootObject;
class vxApplicationParams;

/// The running application: its authored parameters, the global pause that any number of requesters hold, focus loss
/// and quit (both write the profile at once), the time scale with its counted stop, and a few screen queries. Its
/// state is static so that the queries work from anywhere; the component lives from its first request to the end of
/// the run.
class vxApplication : public SingletonMB<vxApplication> {
public:
    using GamePausedHandler = Callback<bool>;
    using GameFocusHandler = Callback<bool>;
    using QuitHandler = Callback<>;
    using callBackAddScreenShotInWindows = Callback<int>;

    /// The global paused state flipped; raised at the end of the frame in which the tickets changed.
    static inline StaticEvent<bool> OnGamePaused;
    /// Focus gained (true) or lost (false).
    static inline StaticEvent<bool> OnGameFocused;
    /// Raised first when the application quits.
    static inline StaticEvent<> OnBeforeGameQuit;

    /// The device's identifier, recorded at creation.
    const std::string& deviceUniqueIdentifier() const { return deviceUniqueIdentifier_; }

    // Parameters of the "Application" template, loaded on first use; none when it is missing.
    static Ref<vxApplicationParams> Params();
    static Ref<Adv::advAdventureParams> AdventureParams();
    /// The platform flag of the build.
    static PlatformSettingBase::PlatformsEnum CurrentPlatform();
    static std::string GetAppSaveDataPath();
    /// True when the path's last component is the authored company name.
    static bool IsCompanyNameExist(const std::string& path);
    /// Screen height over width below the authored ratio (0.7 without parameters).
    static bool IsWideScreen();
    static bool IsGamepadEnabled();

    /// Counts pause requests per ticket; the paused state follows at the end of the frame.
    static void SetPause(Ref<Object> ticket, bool value);
    static bool IsPaused();
    /// Recomputes the paused state from the tickets now.
    void ResetPause();
    /// The root's own paused flag.
    static bool IsPause(Ref<RootObject> root);

    static bool IsFocus();
    static bool IsApplicationQuit();
    static bool IsAppLoaded();
    static void SetIsAppLoaded(bool loaded);

    /// Sets the engine's time scale; focus changes leave a scale other than 1 alone.
    static void SetTimeScaleManual(float timeScale);
    static bool IsTimeScaleManual();
    /// Counted: time stands still while more stops than starts were asked for.
    static void StopTime(bool bStop);

    /// Switches to a window 150 pixels less high than the display, keeping its proportion.
    static void CalcNewScreenSize(bool isFullScreen);
    /// The same for a display assumed to be 16:9.
    static void CalcNewScreenSizeTest(bool isFullScreen);
    /// Runs `func` once while the screen is briefly in window mode.
    void AddScreenShotInWindows(callBackAddScreenShotInWindows func, int maxCount);

    /// Key to value: "-a 1 -b" gives a = "1" and b = "".
    static std::map<std::string, std::string> ParseCommandLineArgs(const std::vector<std::string>& args);
    /// The table of the process's command line.
    static std::map<std::string, std::string> GetCommandLineArgs();
    /// The value the command line gives the key ("-Test NAME" gives Test = "NAME"); false with an empty value when the
    /// line does not name the key.
    static bool GetCommandLineArg(const std::string& argKey, std::string& val);

private:
    void OnCreate() override;
    void OnFocus(bool focusStatus) override;
    void OnQuit() override;

    /// Instantiates the "Application" template under `app`, once per run.
    static void Load(vxApplication& app);
    static void LoadOnFirstUse();
    /// The immediate form of the profile save, so that nothing waits for game time or a later frame.
    static void SaveProfileNow();
    static Routine ApplyPauseAtEndOfFrame();
    static Routine ApplyFocusTimeScale();
    static Routine OpenPausePanel();
    static Routine ScreenShotInWindow(callBackAddScreenShotInWindows func, int maxCount);
    static bool ShouldOpenPausePanel();

    std::string deviceUniqueIdentifier_;
};

} // namespace VX
