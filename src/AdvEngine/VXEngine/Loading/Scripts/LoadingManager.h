#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VX {

class LoadingAction;

/// Runs the start-up script, the text resource "loading": an XML list of steps, run strictly one after another, at
/// most one a frame. Steps flagged as progress steps share the progress bar equally.
class LoadingManager : public SingletonMB<LoadingManager> {
public:
    /// Raised with true when the logo slideshow has ended.
    static inline StaticEvent<bool> OnLogoShowFinishedHandler;

    /// Reads the script "loading".
    void StartLoading();
    /// Builds the list of steps from the XML text resource `path`. Bad text is logged and leaves the manager idle.
    void LoadFromXML(const std::string& path);
    void AddLoader(std::shared_ptr<LoadingAction> action);

    void AddToLogos(const std::string& fileName);
    /// Null until the first logo name is added.
    const std::optional<std::vector<std::string>>& GetLogoList() const { return logos; }
    void LogoFinished();

    /// Lets the next step run in the next frame.
    void NextStepReady() { isNextStepReady = true; }
    /// Places the bar at `p` of the current progress step's share.
    void SetProgress(float p);

    float progress() const { return progress_; }
    void SetProgressValue(float value) { progress_ = value; }

    /// Steps not yet run, and the number of progress steps in the script.
    size_t PendingCount() const { return actions.size(); }
    int ProgressSteps() const { return countActionInProgress; }

    std::optional<std::vector<std::string>> logos;

private:
    void OnFrame() override;
    void ReadScript(const std::string& path);

    float progress_ = 0;
    int currentProgressAction = 0;
    int countActionInProgress = 0;
    bool isNextStepReady = false;
    std::vector<std::shared_ptr<LoadingAction>> actions;
    /// The step that is first and has already been counted as a progress step.
    std::shared_ptr<LoadingAction> countedAction_;
};

} // namespace VX
