/*
 * Drives a problem report from creation to sending. CreateUserReport gathers pictures in the
 * shared client, and TakeReport copies them into CurrentUserReport. SubmitUserReport sends a
 * filled-in copy through the Submit routine, which ends in OnSent. OnFrame derives the visible
 * windows from State() and isShowingError, so the other methods only change the fields and never
 * switch windows themselves. The screenshot list lives in the client, outside the component, and
 * must be copied into the current report whenever it changes.
 */
#include "AdvEngine/Platforms/UserReporting/UserReportingScript.h"

#include "AdvEngine/Platforms/UserReporting/AddScreenShots.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"

ENGINE_ENUM(VX::UserReportingPlatformType, Default, Async);
ENGINE_ENUM(VX::UserReportingState, Idle, CreatingUserReport, ShowingForm, SubmittingForm);
ENGINE_TYPE(VX::UserReportingScript, Engine::Component, SummaryInput, DescriptionInput, CategoryDropdown,
            ThumbnailViewer, buttonAddScrShot, buttonSubmitButton, UserReportButton, UserReportForm, SubmittingPopup,
            ErrorPopup, ProgressText, IsHotkeyEnabled, IsInSilentMode, IsSelfReporting, SendEventsToAnalytics,
            UserReportingPlatform, AddScreenShot, SubmitUserReport, CancelUserReport, CreateUserReport);

namespace VX {
namespace {

using namespace Engine::UI;

// The one client that Get() hands out, so its screenshots and flags are shared by all forms and
// components that use it.
RunStatic<UserReportingClient> client;

constexpr float kErrorSeconds = 5;

} // namespace

// Encodes the captured frame, scaled down when its longer side exceeds the limit. With a limit of
// 512, a 2048x1024 frame has scale 0.25 and becomes 512x256, where column 3 reads the frame's
// column 12.
std::string UserReportingClient::TakeScreenshot(int most) {
    const Ref<Texture> frame = Screen::Capture();
    if (!frame) return {};
    const Vec2i size = frame->Size();
    const int longest = std::max(size.x, size.y);
    std::string png = frame->EncodePng();
    if (longest > most) {
        // A smaller copy, by nearest texels.
        const float scale = static_cast<float>(most) / static_cast<float>(longest);
        // The lower bound of 1 keeps a very narrow frame from rounding down to a texture without
        // width or height.
        const Vec2i small{std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))};
        const Ref<Texture> copy = Texture::Create(small);
        for (int y = 0; y < small.y; ++y) {
            for (int x = 0; x < small.x; ++x) {
                copy->SetPixel(x, y, frame->Pixel(static_cast<int>(x / scale), static_cast<int>(y / scale)));
            }
        }
        png = copy->EncodePng();
        Destroy(copy);
    }
    // The method owns both the captured frame and the smaller copy, so each must be destroyed once
    // its PNG is encoded.
    Destroy(frame);
    return png;
}

namespace {

// OnFrame calls this every frame, so the object is touched only when its state really changes. A
// null object is skipped, which makes the windows optional.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

} // namespace

int UserReportingClient::MostScreenshots() const { return Services::Reports().MostScreenshots(); }

UserReportingClient& UserReportingClient::Get() { return *client; }

void UserReportingClient::Configure() { client->configured = true; }

// A current report takes precedence over the creation flag. In silent mode it reads as Idle even
// while being sent, which keeps the form and the sending notice hidden.
UserReportingState UserReportingScript::State() const {
    if (CurrentUserReport) {
        if (IsInSilentMode) return UserReportingState::Idle;
        return isSubmitting ? UserReportingState::SubmittingForm : UserReportingState::ShowingForm;
    }
    return isCreatingUserReport ? UserReportingState::CreatingUserReport : UserReportingState::Idle;
}

void UserReportingScript::OnCreate() {
    _addReportScreenShots = AddScreenshotsModuleFactory::Build();
    _addReportScreenShots->addImagesPath.Add(this, &UserReportingScript::OnAddScreenShots);
}

void UserReportingScript::OnDestroy() {
    // Undoes the subscription made in OnCreate. The module is held by a shared pointer and may
    // outlive this component, so its event must not keep a handler here.
    if (_addReportScreenShots)
        _addReportScreenShots->addImagesPath.Remove(this, &UserReportingScript::OnAddScreenShots);
}

void UserReportingScript::OnFirstFrame() {
    // The form's controls need an event system for input; one is created only when the scene has
    // none.
    if (!EventSystem::Current()) {
        const Ref<SceneObject> events = SceneObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<PointerInputModule>();
    }
    // The engine's report service has one way of sending; the asynchronous variant is the same one.
    UserReportingClient::Configure();
}

void UserReportingScript::OnFrame() {
    UserReportingClient& held = UserReportingClient::Get();
    if (buttonAddScrShot && buttonAddScrShot->Owner().IsActiveInHierarchy()) {
        buttonAddScrShot->SetInteractable(static_cast<int>(held.screenshots.size()) < held.MostScreenshots());
    }
    // The flags are copied every frame, so a change made on the component while it runs reaches
    // the client.
    held.selfReporting = IsSelfReporting;
    held.sendEventsToAnalytics = SendEventsToAnalytics;
    if (UserReportButton)
        UserReportButton->SetInteractable(!isCreatingUserReport && (!CurrentUserReport || IsInSilentMode));
    const UserReportingState state = State();
    SetActive(UserReportForm, state == UserReportingState::ShowingForm);
    SetActive(SubmittingPopup, state == UserReportingState::SubmittingForm);
    // The error notice does not depend on the state: it appears after the report is dropped, when
    // the state is already Idle.
    SetActive(ErrorPopup, isShowingError);
}

void UserReportingScript::AddScreenShot() {
    const UserReportingClient& held = UserReportingClient::Get();
    if (_addReportScreenShots) {
        _addReportScreenShots->GetScreenShots(held.MostScreenshots() - static_cast<int32_t>(held.screenshots.size()));
    }
}

void UserReportingScript::OnAddScreenShots(AddScreenShotEventArgs args) {
    UserReportingClient& held = UserReportingClient::Get();
    for (const std::string& picture : args.DataBase64) {
        // A picture that decodes to nothing is left out, so it takes none of the room for
        // screenshots.
        std::string png = DecodeBase64(picture);
        if (!png.empty()) held.screenshots.push_back(std::move(png));
    }
    // Pictures added before a report exists wait in the client until TakeReport copies them; later
    // ones reach the report here.
    if (CurrentUserReport) CurrentUserReport->screenshots = held.screenshots;
    ShowThumbnails();
}

// Hides all thumbnails, then fills the slots in order, skipping null slots and pictures that fail
// to decode. With slots A, null, B, two good pictures go to A and B; a broken picture uses up no
// slot, and pictures beyond the last slot are not shown.
void UserReportingScript::ShowThumbnails() {
    for (const Ref<Image>& thumbnail : ThumbnailViewer) {
        if (thumbnail) thumbnail->SetEnabled(false);
    }
    const std::vector<std::string>& screenshots = UserReportingClient::Get().screenshots;
    size_t shown = 0;
    for (const std::string& png : screenshots) {
        while (shown < ThumbnailViewer.size() && !ThumbnailViewer[shown]) ++shown;
        if (shown >= ThumbnailViewer.size()) return;
        const Ref<Texture> picture = Texture::Decode(png, "ReportThumbnail");
        if (!picture) continue;
        const Ref<Image>& thumbnail = ThumbnailViewer[shown++];
        thumbnail->SpriteImage = Sprite::Create(
            picture, {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
        thumbnail->PreserveAspect = true;
        thumbnail->SetEnabled(true);
    }
}

// Both lists are emptied because the report holds its own copy; clearing the client's alone would
// still send the old pictures.
void UserReportingScript::ClearScreenShots() {
    UserReportingClient::Get().screenshots.clear();
    if (CurrentUserReport) CurrentUserReport->screenshots.clear();
    for (const Ref<Image>& thumbnail : ThumbnailViewer) {
        if (thumbnail) thumbnail->SetEnabled(false);
    }
}

void UserReportingScript::CreateUserReport() {
    if (isCreatingUserReport) return;
    // Blocks a second creation until TakeReport clears the flag.
    isCreatingUserReport = true;
    UserReportingClient& held = UserReportingClient::Get();
    // Adds the same view at two sizes to the client's list. This must come before TakeReport,
    // which copies that list into the report. When nothing is drawn, no picture is added.
    for (const int most : {2048, 512}) {
        if (std::string png = UserReportingClient::TakeScreenshot(most); !png.empty())
            held.screenshots.push_back(std::move(png));
    }
    UserReport report = Services::Reports().CreateReport();
    report.attachments.push_back({"Sample Attachment.txt", "text/plain", "This is a sample attachment."});
    TakeReport(std::move(report));
}

void UserReportingScript::TakeReport(UserReport report) {
    const std::string platform = report.dimensions.Find("Platform") ? *report.dimensions.Find("Platform") : "Unknown";
    const std::string version = report.dimensions.Find("Version") ? *report.dimensions.Find("Version") : "0.0";
    // Platform "PC" with version "1.2" gives "PC.1.2"; when both dimensions are absent the result
    // is "Unknown.0.0".
    report.dimensions["Platform.Version"] = fmt::format("{}.{}", platform, version);
    report.screenshots = UserReportingClient::Get().screenshots;
    CurrentUserReport = std::move(report);
    isCreatingUserReport = false;
    ShowThumbnails();
    // The report must already be stored at this point, since SubmitUserReport refuses to run
    // without a current one.
    if (IsInSilentMode) SubmitUserReport();
}

void UserReportingScript::SubmitUserReport() {
    // Validation runs before the other conditions are tested, so an override of InputValidation is
    // called even for a refused submission and the log can give all three answers.
    const bool valid = InputValidation();
    if (isSubmitting || !CurrentUserReport || !valid) {
        Log::Info(fmt::format(
            "SubmitUserReport RETURN. IsSubmiting? {}, CurrentUserReport == null? {}, InputValidation? {}",
            isSubmitting ? "True" : "False", CurrentUserReport ? "False" : "True", valid ? "True" : "False"));
        return;
    }
    isSubmitting = true;
    // The form's input goes into a copy. CurrentUserReport stays set while sending, because
    // State() needs it to report SubmittingForm.
    UserReport report = *CurrentUserReport;
    if (SummaryInput) {
        report.summary = SummaryInput->GetText();
        report.email = SummaryInput->GetText();
    }
    if (CategoryDropdown) {
        const int chosen = CategoryDropdown->Value();
        // A selection outside the options, such as a negative one, leaves the report without a
        // category from the form.
        if (chosen >= 0 && static_cast<size_t>(chosen) < CategoryDropdown->Options.size()) {
            report.dimensions["Category"] = CategoryDropdown->Options[static_cast<size_t>(chosen)].Text;
        }
    }
    if (DescriptionInput) report.description = DescriptionInput->GetText();
    // isSubmitting is already true here, so handlers see the submission as under way, though
    // nothing has been sent yet.
    RaiseUserReportSubmitting();
    sending_ = StartRoutine(Submit(std::move(report)));
}

void UserReportingScript::RaiseUserReportSubmitting() { UserReportSubmitting.Raise(); }

// Checks the operation once per frame until it is done, then passes the result on. Progress is a
// fraction, so 0.5 is shown as "50.00 %".
Routine UserReportingScript::Submit(UserReport report) {
    const std::shared_ptr<AsyncOperation> sending = Services::Reports().Send(std::move(report));
    while (!sending->IsDone()) {
        if (ProgressText) ProgressText->SetText(fmt::format("{:.2f} %", sending->Progress() * 100));
        co_await NextFrame();
    }
    OnSent(sending->Succeeded());
}

void UserReportingScript::OnSent(bool success) {
    // A result that arrives when no submission is under way is ignored.
    if (!isSubmitting) return;
    if (!success) {
        Log::Warning("The problem report could not be sent");
        isShowingError = true;
        StartRoutine(ClearErrorLater());
    }
    // The report is dropped after a failure as well as a success, so another attempt needs a newly
    // created report.
    CurrentUserReport.reset();
    isSubmitting = false;
}

Routine UserReportingScript::ClearErrorLater() {
    co_await Seconds(kErrorSeconds);
    isShowingError = false;
}

void UserReportingScript::CancelUserReport() { CurrentUserReport.reset(); }

void UserReportingScript::BreakSubmitProcess() { Fail(); }

void UserReportingScript::Fail() {
    // The routine is stopped first: left running, it could reach OnSent during a later submission
    // and end that one instead.
    sending_.Stop();
    isShowingError = true;
    StartRoutine(ClearErrorLater());
    CurrentUserReport.reset();
    isSubmitting = false;
}

} // namespace VX
