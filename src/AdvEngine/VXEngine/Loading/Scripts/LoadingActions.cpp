/*
 * Carries out the start-up steps: logos, content packs, panels, profile conversion and video.
 * Parse takes a step's settings from its script element; Ready or Execute then starts the work. A
 * step that need not wait answers true from Execute. One that waits answers false, and a routine
 * or event handler later calls NextStepReady, so each path has to signal the end of its wait once.
 * The activation flag and the preloader's progress are shared statics, not part of a single step.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingActions.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingVideo.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "Engine/Services/Files/Folders.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace VX {
namespace {

// One flag for all LoadingPreloadScene steps, written while the script is parsed and read again at
// each progress event.
RunStatic<bool> activate{true};
RunStatic<float> sharedProgress{0.0f};

void NextStepReady() {
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) manager->NextStepReady();
}

void ReportProgress(float fraction) {
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) manager->SetProgress(fraction);
}

// Gives null when there is no scenes manager, and may also do so when the manager starts no load,
// so callers that use the operation must check it.
std::shared_ptr<SceneOperationBase> LoadPanel(const std::string& name) {
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    return scenes ? scenes->LoadPanel(name, /*manualRunOperation=*/false) : nullptr;
}

void UnloadPanel(const std::string& name) {
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(name, /*force=*/false, /*manualRunOperation=*/false);
    }
}

// The steps' routines run on these hosts, so that they outlive the panels that the steps load and unload.
void StartOnGameManager(Routine routine) {
    if (const Ref<GameManager> host = GameManager::Instance()) host->StartRoutine(std::move(routine));
}

void StartOnRoutineHost(Routine routine) {
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->StartRoutine(std::move(routine));
}

/// A whole number of seconds, as the script writes it.
int ParseWholeSeconds(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::string_view digits =
        first == std::string::npos ? std::string_view() : std::string_view(text).substr(first, last - first + 1);
    int seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw std::runtime_error(fmt::format("wait_before \"{}\" is not a whole number", text));
    }
    return seconds;
}

} // namespace

// The logo slideshow.

void LoadingActionShowLogo::Parse(const XmlNode& node) {
    // Logos are queued in a fixed order: the file_name attribute, then the "logo" children as
    // written, then the files of the folder.
    if (node.IsText()) return;
    const Ref<LoadingManager> manager = LoadingManager::Instance();
    if (const std::string* fileName = node.FindAttribute("file_name")) manager->AddToLogos(*fileName);
    std::string folder;
    if (const std::string* folderName = node.FindAttribute("folder")) folder = *folderName;
    for (const XmlNode& child : node.Children()) {
        if (child.IsText()) throw std::runtime_error("a logo slideshow holds only elements");
        if (child.Name() != "logo") continue;
        if (const std::string* name = child.FindAttribute("name")) manager->AddToLogos(*name);
    }
    if (!folder.empty()) AddLogosOfFolder(folder);
}

void LoadingActionShowLogo::AddLogosOfFolder(const std::string& folder) {
    // The folder is looked up beside the package folder, not inside it.
    const std::filesystem::path directory = Folders::Package().parent_path() / folder;
    std::error_code error;
    // A missing folder adds no logos and is no error.
    if (!std::filesystem::is_directory(directory, error)) return;
    // One pass per extension puts all .png files before the .jpg files. The comparison is
    // case-sensitive, so "A.PNG" is passed over, and subfolders are not entered.
    for (const std::string_view extension : {".png", ".jpg"}) {
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                // Only the bare name is queued. The generic form has "/" on every platform, which
                // ExtractFileName relies on.
                LoadingManager::Instance()->AddToLogos(ExtractFileName(entry.path().generic_string()));
            }
        }
    }
}

std::string LoadingActionShowLogo::ExtractFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Subscribes before loading the panel, so that the end of the slideshow cannot be missed. isShowed
// keeps a repeated call from subscribing and loading twice.
bool LoadingActionShowLogo::Ready() {
    if (!isShowed) {
        LoadingManager::OnLogoShowFinishedHandler.Add(this, &LoadingActionShowLogo::OnLogoShowFinishedHandler);
        LoadPanel("LogoScene");
        isShowed = true;
    }
    return true;
}

bool LoadingActionShowLogo::Execute() {
    // isDone is already true here if the slideshow ended before this call; otherwise the handler
    // marks the next step ready.
    if (!isDone) return false;
    LoadingManager::OnLogoShowFinishedHandler.Remove(this, &LoadingActionShowLogo::OnLogoShowFinishedHandler);
    return true;
}

void LoadingActionShowLogo::OnLogoShowFinishedHandler(bool /*finished*/) {
    isDone = true;
    NextStepReady();
}

// A panel that ends the wait itself.

void LoadingActionShowLogoFromScene::Parse(const XmlNode& node) {
    if (const std::string* sceneName = node.FindAttribute("scene_name")) SceneName = *sceneName;
}

bool LoadingActionShowLogoFromScene::Execute() {
    LoadPanel(SceneName);
    return false;
}

// Static, so the panel's code can end the wait without knowing the step. It does not unload the
// panel.
void LoadingActionShowLogoFromScene::ShowLogoEnd() { NextStepReady(); }

// The content packs.

bool LoadingAddressableItems::Execute() {
    ReportProgress(0.1f);
    StartOnGameManager(WaitPreloadTime());
    return false;
}

// Runs the time limit while the content packs start. After 0.3 s, ten rounds of 0.5 s raise the
// bar by 0.1 each, which makes about 5.3 s. _isNextReady is shared with OnContentReady: whichever
// comes first sets it, and the other then leaves the next step alone.
Routine LoadingAddressableItems::WaitPreloadTime() {
    co_await Seconds(0.3f);
    AdditionalContent::Init({this, &LoadingAddressableItems::OnContentReady});
    while (true) {
        if (_loadTime < 1) {
            // The packs reported first, and WaitTime will mark the next step ready.
            if (_isNextReady) co_return;
            _loadTime += 0.1f;
            ReportProgress(_loadTime);
            co_await Seconds(0.5f);
            continue;
        }
        if (!_isNextReady) {
            ReportProgress(1);
            NextStepReady();
            _isNextReady = true;
        }
        co_return;
    }
}

void LoadingAddressableItems::OnContentReady() {
    // The time limit has already let the sequence go on, so a late report is ignored.
    if (_isNextReady) return;
    ReportProgress(1);
    // Set before the one-second pause, so that WaitPreloadTime cannot signal during it.
    _isNextReady = true;
    StartOnGameManager(WaitTime());
}

Routine LoadingAddressableItems::WaitTime() {
    co_await Seconds(1);
    NextStepReady();
}

// Closing a panel.

void LoadingClosePanel::Parse(const XmlNode& node) {
    if (const std::string* name = node.FindAttribute("panel_name")) panel_name = *name;
    if (const std::string* wait = node.FindAttribute("wait_before")) {
        _waitBeforeTime = static_cast<float>(ParseWholeSeconds(*wait));
    }
}

// With a wait of 0 the panel is unloaded here and Execute answers true. Otherwise isDone stays
// false, Execute answers false, and WaitTime signals the next step after the unload.
bool LoadingClosePanel::Ready() {
    if (isChecked) return true;
    if (_waitBeforeTime != 0) {
        StartOnGameManager(WaitTime());
    } else {
        UnloadPanel(panel_name);
        isDone = true;
        isChecked = true;
    }
    return true;
}

Routine LoadingClosePanel::WaitTime() {
    co_await Seconds(_waitBeforeTime);
    UnloadPanel(panel_name);
    isChecked = true;
    NextStepReady();
}

// Converting older profiles.

bool LoadingConvertOldProfiles::Execute() {
    StartOnRoutineHost(ConvertedProgress());
    return false;
}

// Asks about the conversion once per frame and shows its progress only if this is a progress step.
Routine LoadingConvertOldProfiles::ConvertedProgress() {
    float progress = 0;
    while (Profile::IsConvertedProcess(progress)) {
        if (IsProgress()) ReportProgress(progress);
        co_await NextFrame();
    }
    // At least one frame passes even when there is nothing to convert, so the signal does not come
    // from within Execute.
    co_await NextFrame();
    NextStepReady();
}

// Preloading panels.

bool LoadingPreloadScene::Activate() { return *activate; }

void LoadingPreloadScene::Parse(const XmlNode& node) {
    if (const std::string* name = node.FindAttribute("panel_name")) _panelName = *name;
    if (const std::string* wait = node.FindAttribute("wait_load")) _bWait = *wait == "1";
    // Without the attribute the shared flag keeps its value, which may come from an earlier step.
    if (const std::string* value = node.FindAttribute("activate")) *activate = *value == "1";
}

bool LoadingPreloadScene::Execute() {
    const std::shared_ptr<SceneOperationBase> operation = LoadPanel(_panelName);
    _sceneOperationBase = operation;
    // The gameplay menu may take the name and show that menu instead: then there is no load to wait for.
    if (!operation) return true;
    operation->OnProgressEvent.Add(this, &LoadingPreloadScene::OnSceneOperationProgress);
    // Without wait_load the sequence goes on at once, while the subscription still feeds the
    // progress bar.
    return !_bWait || _isDone;
}

// Called as the load advances; ends the wait once the load has got far enough.
void LoadingPreloadScene::OnSceneOperationProgress(std::shared_ptr<SceneOperationBase> operation) {
    if (!operation) return;
    if (IsProgress()) ReportProgress(operation->Progress);
    if (!_bWait) return;
    // At 0.92 the wait is over if the flag is false, but goes on to 1 if it is true.
    const bool loaded = *activate ? operation->Progress >= 1 : operation->Progress >= 0.9f;
    if (!loaded) return;
    // Listeners get the operation before the next step is marked ready.
    if (!*activate && OnLoadedHandler.HasListeners()) OnLoadedHandler.Raise(operation);
    _isDone = true;
    NextStepReady();
    // Further progress events would otherwise signal the next step again.
    operation->OnProgressEvent.Remove(this, &LoadingPreloadScene::OnSceneOperationProgress);
}

void LoadingPreloadScene2::Parse(const XmlNode& node) {
    if (const std::string* name = node.FindAttribute("panel_name")) panel_name = *name;
}

// Keeps no link to the load, so neither its progress nor its end is noticed here.
bool LoadingPreloadScene2::Execute() {
    LoadPanel(panel_name);
    return true;
}

float LoadingPreloadScenePS::Progress() { return *sharedProgress; }

void LoadingPreloadScenePS::SetProgress(float progress) { *sharedProgress = progress; }

// The check starts here, before Execute, which answers false until bDone is set; the routine then
// signals the next step.
bool LoadingPreloadScenePS::Ready() {
    StartOnRoutineHost(ProgressCheck());
    return true;
}

Routine LoadingPreloadScenePS::ProgressCheck() {
    // Reported once before the loop, so that a progress already at 1 still reaches the bar.
    if (IsProgress()) ReportProgress(*sharedProgress);
    co_await NextFrame();
    while (*sharedProgress < 1) {
        if (IsProgress()) ReportProgress(*sharedProgress);
        co_await NextFrame();
    }
    bDone = true;
    NextStepReady();
}

// Starting a panel and waiting for it.

void LoadingStartPanel::Parse(const XmlNode& node) {
    if (const std::string* name = node.FindAttribute("panel_name")) panel_name = *name;
}

bool LoadingStartPanel::Execute() {
    // Subscribed before the load starts, so that a panel which loads at once is still noticed.
    ScenesLoader::OnSceneLoad.Add(this, &LoadingStartPanel::OnSceneLoad);
    LoadPanel(panel_name);
    return false;
}

void LoadingStartPanel::OnSceneLoad(Ref<RootObject> root) {
    // The event also comes for other panels; only the root with this step's panel name ends the
    // wait.
    if (!root || root->Name() != panel_name) return;
    // Unsubscribed first, so that loading the same panel again later does not signal another step.
    ScenesLoader::OnSceneLoad.Remove(this, &LoadingStartPanel::OnSceneLoad);
    NextStepReady();
}

// The loading video.

bool LoadingWaitForVideo::Execute() {
    const Ref<LoadingVideo> video = LoadingVideo::CurrentLoadingVideo();
    // With no video there is nothing to wait for.
    if (!video) return true;
    video->StartRoutine(video->ShowVideoCoroutine({this, &LoadingWaitForVideo::OnVideoComplete}));
    // True only if the video's callback has already come during the call above; otherwise
    // OnVideoComplete ends the wait.
    return _isDone;
}

void LoadingWaitForVideo::OnVideoComplete() {
    _isDone = true;
    NextStepReady();
    // Looked up afresh, since the video may be gone by now. Its whole panel is switched off, not
    // just the video object, and stays loaded.
    const Ref<LoadingVideo> video = LoadingVideo::CurrentLoadingVideo();
    if (!video) return;
    if (const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&video->Owner())) root->Owner().SetActive(false);
}

} // namespace VX
