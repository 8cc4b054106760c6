#pragma once

// The steps that the start-up script names, one class per element name.

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingAction.h"

namespace VX {

class RootObject;
class SceneOperationBase;

/// Shows the logo panel "LogoScene" and waits until its slideshow has ended. The logo names are collected into the
/// loading manager's one list when the script is read.
class LoadingActionShowLogo : public LoadingAction {
public:
    void Clean() override {}
    bool Ready() override;
    bool Execute() override;
    void Parse(const XmlNode& node) override;

    /// The file name of a path: what follows its last "/".
    static std::string ExtractFileName(const std::string& path);

private:
    void OnLogoShowFinishedHandler(bool finished);
    void AddLogosOfFolder(const std::string& folder);

    bool isDone = false;
    bool isShowed = false;
};

/// Shows an interface panel and waits until something calls ShowLogoEnd.
class LoadingActionShowLogoFromScene : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;
    void Parse(const XmlNode& node) override;

    static void ShowLogoEnd();

private:
    std::string SceneName;
};

/// Starts the content packs and waits for them, at most about 5.3 s, creeping the progress bar meanwhile.
class LoadingAddressableItems : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;

private:
    Routine WaitPreloadTime();
    Routine WaitTime();
    void OnContentReady();

    float _loadTime = 0;
    bool _isNextReady = false;
};

/// Unloads a panel, after `wait_before` whole seconds (0.1 s when absent).
class LoadingClosePanel : public LoadingAction {
public:
    bool Ready() override;
    bool Execute() override { return isDone; }
    void Parse(const XmlNode& node) override;

private:
    Routine WaitTime();

    std::string panel_name;
    bool isDone = false;
    bool isChecked = false;
    float _waitBeforeTime = 0.1f;
};

/// Waits until the conversion of older profiles has finished.
class LoadingConvertOldProfiles : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;

private:
    Routine ConvertedProgress();
};

/// Loads a panel, and with `wait_load="1"` waits for the load.
class LoadingPreloadScene : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;
    void Parse(const XmlNode& node) override;

    /// Whether a load counts as done at 1 (true) or already at 0.9; the last `activate` read holds for every step.
    static bool Activate();
    /// Raised when an awaited load reaches 0.9 while Activate is false.
    static inline StaticEvent<std::shared_ptr<SceneOperationBase>> OnLoadedHandler;

private:
    void OnSceneOperationProgress(std::shared_ptr<SceneOperationBase> operation);

    std::string _panelName;
    bool _bWait = false;
    bool _isDone = false;
    /// Weak: the load's progress event holds this step, so a strong link would keep both for ever.
    std::weak_ptr<SceneOperationBase> _sceneOperationBase;
};

/// Loads a panel and goes on at once.
class LoadingPreloadScene2 : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;
    void Parse(const XmlNode& node) override;

private:
    std::string panel_name;
};

/// Waits until the shared Progress reaches 1, for a platform's own preloader.
class LoadingPreloadScenePS : public LoadingAction {
public:
    bool Ready() override;
    bool Execute() override { return bDone; }

    static float Progress();
    static void SetProgress(float progress);

private:
    Routine ProgressCheck();

    bool bDone = false;
};

/// Loads a panel and waits until it has loaded.
class LoadingStartPanel : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;
    void Parse(const XmlNode& node) override;

private:
    void OnSceneLoad(Ref<RootObject> root);

    std::string panel_name;
};

/// Shows the loading video of the loaded panels, if there is one, and waits for its end.
class LoadingWaitForVideo : public LoadingAction {
public:
    bool Ready() override { return true; }
    bool Execute() override;

private:
    void OnVideoComplete();

    bool _isDone = false;
};

} // namespace VX
