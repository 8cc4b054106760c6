#pragma once

#include "AdvEngine/Game.h"

#include "Engine/Services/Platform/ReportService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Dropdown;
class Image;
class Text;
class TextField;
} // namespace Engine::UI

namespace VX {

using Engine::UI::Button;
using Engine::UI::Dropdown;
using Engine::UI::Image;
using Engine::UI::Text;
using Engine::UI::TextField;

class IAddScreenShots;
struct AddScreenShotEventArgs;

enum class UserReportingPlatformType { Default = 0, Async = 1 };
enum class UserReportingState { Idle = 0, CreatingUserReport = 1, ShowingForm = 2, SubmittingForm = 3 };

/// What the report service's client holds between reports: whether it is configured and the screenshots taken.
struct UserReportingClient {
    bool configured = false;
    bool selfReporting = false;
    bool sendEventsToAnalytics = false;
    /// PNG pictures.
    std::vector<std::string> screenshots;
    int MostScreenshots() const;

    static UserReportingClient& Get();
    /// The frame drawn so far, fitted into a square of `most` pixels, as PNG; empty when nothing is drawn. Best taken
    /// at the end of a frame.
    static std::string TakeScreenshot(int most);
    /// Configures the client when it is not yet.
    static void Configure();
};

/// The problem-report form: keeps the report being written, sends it through the report service with its progress,
/// and shows the form, the sending notice and the error notice.
class UserReportingScript : public Component {
public:
    Ref<TextField> SummaryInput;
    Ref<TextField> DescriptionInput;
    Ref<Dropdown> CategoryDropdown;
    std::vector<Ref<Image>> ThumbnailViewer;
    Ref<Button> buttonAddScrShot;
    Ref<Button> buttonSubmitButton;
    Ref<Button> UserReportButton;
    Ref<SceneObject> UserReportForm;
    Ref<SceneObject> SubmittingPopup;
    Ref<SceneObject> ErrorPopup;
    Ref<Text> ProgressText;
    bool IsHotkeyEnabled = false;
    bool IsInSilentMode = false;
    bool IsSelfReporting = false;
    bool SendEventsToAnalytics = false;
    UserReportingPlatformType UserReportingPlatform = UserReportingPlatformType::Default;

    /// Raised just before a report is sent.
    Event<> UserReportSubmitting;

    UserReportingState State() const;
    bool IsSubmitting() const { return isSubmitting; }
    bool IsShowingError() const { return isShowingError; }
    const std::optional<UserReport>& CurrentReport() const { return CurrentUserReport; }

    /// Asks the screenshot module for as many pictures as there is room for.
    void AddScreenShot();
    void SubmitUserReport();
    void CancelUserReport();
    /// Gives up on the sending: the error shows and the report is dropped.
    void BreakSubmitProcess();
    /// Takes two screenshots and a sample attachment; a form of its own uses its own creation.
    void CreateUserReport();

protected:
    virtual bool InputValidation() { return true; }
    virtual void RaiseUserReportSubmitting();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Makes the report the current one and shows its screenshots; sends it at once in silent mode.
    void TakeReport(UserReport report);
    void ShowThumbnails();
    void ClearScreenShots();
    Routine ClearErrorLater();
    void Fail();

    bool isCreatingUserReport = false;
    bool isSubmitting = false;
    bool isShowingError = false;
    std::optional<UserReport> CurrentUserReport;
    std::shared_ptr<IAddScreenShots> _addReportScreenShots;

private:
    void OnAddScreenShots(AddScreenShotEventArgs args);
    void OnSent(bool success);
    Routine Submit(UserReport report);

    Routine sending_;
};

} // namespace VX
