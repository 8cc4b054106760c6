/*
 * Keeps one shared state record for the whole run and answers the static queries from it. The
 * authored parameters enter the record when the component is created or on the first request,
 * whichever comes first. Pause tickets are counted at once, but the paused flag and its event
 * follow at the end of the frame. Focus changes take effect partly at once and partly a frame
 * later, through routines that read the record again when they resume. Window switching and
 * command line parsing stand apart from that state.
 */
#include "AdvEngine/VXEngine/Application/vxApplication.h"

#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualContainer.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Services/Data/Device.h"

#include <algorithm>
#include <filesystem>

ENGINE_TYPE(VX::vxApplication, Engine::Component);

namespace VX {

namespace {

constexpr float kDefaultWideScreenK = 0.7f;

struct ApplicationState {
    Ref<vxApplication> instance;
    Ref<vxApplicationParams> params;
    Ref<Adv::advAdventureParams> adventureParams;
    bool applicationQuit = false;
    bool isLoaded = false;
    // The last published pause state. It can lag behind pauseTickets until ApplyPause runs.
    bool paused = false;
    /// Requesters in the order of their first request, with their counts.
    std::vector<std::pair<Ref<Object>, int>> pauseTickets;
    bool isFocus = true;
    bool isTimeScaleManual = false;
    int refStopTime = 0;
    bool isAppLoaded = false;
};

RunStatic<ApplicationState> state;

// Publishes a change only, so several routines ending in the same frame raise one event at most.
// The flag is set before the event, so handlers that ask IsPaused get the new value.
void ApplyPause() {
    const bool paused = !state->pauseTickets.empty();
    if (paused == state->paused) return;
    state->paused = paused;
    vxApplication::OnGamePaused.Raise(paused);
}

void SwitchToWindow(Vec2 display, bool isFullScreen) {
    const float height = display.y - 150;
    // Takes off width in proportion to the 150 pixels of height: a 1920 by 1080 display gives 1920
    // - 266.67, so the window becomes 1653 by 930 after truncation.
    const float width = display.x - 150 * display.x / display.y;
    Log::Info(fmt::format("Change to window mode {} {} new size {} {}", display.x, display.y, width, height));
    Log::Info(fmt::format("Change to win {} {}", display.x, display.y));
    Screen::SetResolution({static_cast<int>(width), static_cast<int>(height)}, isFullScreen);
}

} // namespace

void vxApplication::OnCreate() {
    state->instance = this;
    deviceUniqueIdentifier_ = Device::Id();
    state->applicationQuit = false;
    Time::SetTargetFrameRate(30);
    // The template is loaded once per run, so a component created again keeps the parameters
    // already in the state.
    if (!state->isLoaded) Load(*this);
    state->isLoaded = true;
    // Called only for its effect; the result is not used. It comes after the load, when the
    // parameters are in place.
    Adv::advInventoryItemsVisualContainer::GetInstance();
}

void vxApplication::Load(vxApplication& app) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>("Application");
    Ref<SceneObject> copy;
    if (original) {
        Guard(&app, [&] { copy = Instantiate(original, {.parent = &app.Owner(), .position = original->Position()}); });
    }
    // Set before the result is checked, so a failed load is not tried again. The parameters then
    // stay empty, and callers must check for that.
    state->isLoaded = true;
    if (!copy) {
        Log::Error("Application.prefab is not loaded! Check it exist!");
        return;
    }
    state->params = copy->GetComponent<vxApplicationParams>();
    state->adventureParams = copy->GetComponent<Adv::advAdventureParams>();
}

// The object's creation loads the template; a request that makes the object uses that load.
void vxApplication::LoadOnFirstUse() {
    if (state->isLoaded) return;
    const Ref<vxApplication> app = Instance();
    // Instance() may have just created the component, whose OnCreate has then loaded the template.
    // Without this second check a second copy would be instantiated.
    if (state->isLoaded) return;
    if (app) {
        Load(*app);
    } else {
        // Marks the attempt as done, so that the error is logged once and not on every query.
        state->isLoaded = true;
        Log::Error("Application.prefab is not loaded! Check it exist!");
    }
}

Ref<vxApplicationParams> vxApplication::Params() {
    LoadOnFirstUse();
    return state->params;
}

Ref<Adv::advAdventureParams> vxApplication::AdventureParams() {
    LoadOnFirstUse();
    return state->adventureParams;
}

PlatformSettingBase::PlatformsEnum vxApplication::CurrentPlatform() {
    return PlatformsManager::PlatformSetting().CurrentPlatform;
}

std::string vxApplication::GetAppSaveDataPath() { return PlatformsManager::PlatformSetting().GetAppSaveDataPath(); }

bool vxApplication::IsCompanyNameExist(const std::string& path) {
    const Ref<vxApplicationParams> params = Params();
    if (!params) return false;
    std::filesystem::path folder(path);
    // A path with a closing separator has an empty last component: "Saves/Studio/" is first cut to
    // "Saves/Studio", so that "Studio" is compared.
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.filename() == params->SaveCompanyName;
}

bool vxApplication::IsWideScreen() {
    const Ref<vxApplicationParams> params = Params();
    // Converted before dividing, as integer division would give 0 on a landscape screen. With the
    // default limit of 0.7, 1920 by 1080 gives 0.5625 and is wide; 1024 by 768 gives 0.75 and is
    // not.
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    return ratio < (params ? params->WideScreenK : kDefaultWideScreenK);
}

bool vxApplication::IsGamepadEnabled() {
    const Ref<vxApplicationParams> params = Params();
    return params && params->IsGamepadEnabled;
}

// Each ticket must be released as often as it was requested. After two requests and one release by
// the same ticket its count is 1 and the game stays paused; the second release removes it.
// Unmatched releases are logged and change nothing.
void vxApplication::SetPause(Ref<Object> ticket, bool value) {
    auto& tickets = state->pauseTickets;
    const auto held = std::ranges::find(tickets, ticket, &std::pair<Ref<Object>, int>::first);
    if (value && held != tickets.end()) {
        ++held->second;
        return;
    }
    if (value) {
        tickets.emplace_back(ticket, 1);
    } else if (tickets.empty()) {
        Log::Warning("Wrong SetPause usage. Turning off pause while it's already turned off.");
        return;
    } else if (held == tickets.end()) {
        Log::Warning("Wrong SetPause usage. Turning off pause while it's already turned off for current ticket.");
        return;
    } else if (--held->second > 0) {
        return;
    } else {
        tickets.erase(held);
    }
    // Reached only when a ticket was added or removed; mere count changes return earlier. A pause
    // set and released within one frame leaves no ticket at its end, so no event is raised.
    if (state->instance) state->instance->StartRoutine(ApplyPauseAtEndOfFrame());
}

Routine vxApplication::ApplyPauseAtEndOfFrame() {
    co_await EndOfFrame();
    ApplyPause();
}

bool vxApplication::IsPaused() { return state->paused; }

// Drops no tickets: while one is held, the game stays paused.
void vxApplication::ResetPause() { ApplyPause(); }

bool vxApplication::IsPause(Ref<RootObject> root) {
    if (!root) {
        Log::Error("vxApplication:: IsPause: root_obj == null");
        return false;
    }
    return root->bPaused;
}

bool vxApplication::IsFocus() { return state->isFocus; }

bool vxApplication::IsApplicationQuit() { return state->applicationQuit; }

bool vxApplication::IsAppLoaded() { return state->isAppLoaded; }

void vxApplication::SetIsAppLoaded(bool loaded) { state->isAppLoaded = loaded; }

void vxApplication::SetTimeScaleManual(float timeScale) {
    Time::SetScale(timeScale);
    // A scale of exactly 1 hands the time scale back to the focus handling.
    state->isTimeScaleManual = timeScale != 1;
}

bool vxApplication::IsTimeScaleManual() { return state->isTimeScaleManual; }

// After two stops, one start leaves the count at 1 and time still stands; the second start brings
// it to 0 and restores a scale of 1. A stop counts as a manual scale, so regaining focus does not
// set time going again.
void vxApplication::StopTime(bool bStop) {
    state->refStopTime += bStop ? 1 : -1;
    SetTimeScaleManual(state->refStopTime > 0 ? 0 : 1);
}

void vxApplication::OnFocus(bool focusStatus) {
    // Stored first, because the routine started below and any handler that asks IsFocus read it.
    state->isFocus = focusStatus;
    StartRoutine(ApplyFocusTimeScale());
    if (!focusStatus && ShouldOpenPausePanel()) StartRoutine(OpenPausePanel());
    OnGameFocused.Raise(focusStatus);
    if (focusStatus) {
        if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    } else {
        // Saved at once: the next frame may set the time scale to 0.
        SaveProfileNow();
    }
}

Routine vxApplication::ApplyFocusTimeScale() {
    co_await NextFrame();
    // Uses the focus as it is now, not as it was when the routine started, so a quick loss and
    // return ends with time running.
    if (!state->isTimeScaleManual) Time::SetScale(state->isFocus ? 1.0f : 0.0f);
}

// The system keeps no on-screen keyboard on this platform, so it is never in the way.
bool vxApplication::ShouldOpenPausePanel() {
    if (!state->isAppLoaded || App::IsEditor() || state->paused) return false;
    const Ref<vxApplicationParams> params = Params();
    if (!params || !params->IsGlobalPausePanel) return false;
    // A panel already loaded or being preloaded is not opened a second time.
    return !ScenesLoader::IsSceneLoaded(params->GlobalPauseSceneName, /*withPreloadScene=*/true);
}

Routine vxApplication::OpenPausePanel() {
    co_await NextFrame();
    // The main menu gets no pause panel. It is looked for after the wait, since scenes may have
    // changed during that frame.
    if (ScenesLoader::IsSceneLoaded("MainMenu", /*withPreloadScene=*/true)) co_return;
    const Ref<vxApplicationParams> params = Params();
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    if (params && scenes) scenes->LoadPanel(params->GlobalPauseSceneName, /*manualRunOperation=*/false);
}

void vxApplication::OnQuit() {
    // Raised before the save, so what handlers write to the profile is still included.
    // IsApplicationQuit is still false for them.
    OnBeforeGameQuit.Raise();
    state->applicationQuit = true;
    SaveProfileNow();
}

// Before the profile system starts, and with nothing changed, only the empty callback runs.
void vxApplication::SaveProfileNow() { Profile::Save(Callback<>()); }

void vxApplication::CalcNewScreenSize(bool isFullScreen) { SwitchToWindow(Vec2(Screen::DisplaySize()), isFullScreen); }

void vxApplication::CalcNewScreenSizeTest(bool isFullScreen) {
    const float width = static_cast<float>(Screen::DisplaySize().x);
    // The height is truncated to whole pixels: a width of 1920 gives 1079, and from that a window
    // of 1653 by 929.
    SwitchToWindow({width, static_cast<float>(static_cast<int>(width / 1.7778f))}, isFullScreen);
}

void vxApplication::AddScreenShotInWindows(callBackAddScreenShotInWindows func, int maxCount) {
    StartRoutine(ScreenShotInWindow(std::move(func), maxCount));
}

Routine vxApplication::ScreenShotInWindow(callBackAddScreenShotInWindows func, int maxCount) {
    // Mode and size are read before the switch, because the last line of the routine restores
    // them.
    const bool fullScreen = Screen::IsFullScreen();
    const Vec2i size = Screen::Size();
    CalcNewScreenSize(false);
    // Gives the window a frame to take its new size before the callback runs.
    co_await NextFrame();
    if (func) func(maxCount);
    Screen::SetResolution(size, fullScreen);
}

// A word with a leading dash opens a key, and later words are its value, the last one winning: "-a
// 1 2" gives a = "2". Words before the first key land under the empty key. A negative number
// cannot be a value: "-x -5" gives two empty keys, x and 5.
std::map<std::string, std::string> vxApplication::ParseCommandLineArgs(const std::vector<std::string>& args) {
    std::map<std::string, std::string> table;
    std::string key;
    for (const std::string& text : args) {
        if (text.starts_with('-')) {
            key = text.substr(1);
            // A repeated key starts afresh, so "-a 1 -a" leaves a empty.
            table[key].clear();
        } else {
            table[key] = text;
        }
    }
    return table;
}

std::map<std::string, std::string> vxApplication::GetCommandLineArgs() {
    return ParseCommandLineArgs(App::Options().arguments);
}

bool vxApplication::GetCommandLineArg(const std::string& argKey, std::string& val) {
    const std::map<std::string, std::string> table = GetCommandLineArgs();
    const auto found = table.find(argKey);
    // Written in either case, so a default the caller put into val does not survive an absent key.
    val = found != table.end() ? found->second : std::string();
    return found != table.end();
}

} // namespace VX
