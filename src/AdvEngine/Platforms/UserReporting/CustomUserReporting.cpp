/*
 * Runs the problem-report form from opening to closing. Enabling the form empties it and starts a
 * routine that, a frame later, may take a screenshot, creates the report, attaches the profile
 * files and hands it to the base form. Submitting starts two more routines, one that closes the
 * panel when sending and error display are over and one that fails the report after a time limit.
 * The base form's isCreatingUserReport, isSubmitting and isShowingError flags tie these steps
 * together.
 */
#include "AdvEngine/Platforms/UserReporting/CustomUserReporting.h"

#include "AdvEngine/Platforms/UserReportSystem.h"
#include "AdvEngine/Platforms/UserReporting/EmailAddress.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileSystems.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextField.h"

ENGINE_TYPE(VX::CustomUserReporting, VX::UserReportingScript, EmailInput, ReportSubmitted);

namespace VX {
namespace {

using namespace Engine::UI;

constexpr size_t kMostDescription = 99999;
constexpr float kTimeOutSeconds = 90;
constexpr int kAutomaticScreenshotSize = 1024;

void Tint(const Ref<TextField>& field, bool valid) {
    if (field && field->TargetGraphic) {
        field->TargetGraphic->SetColor(valid ? Rgba::White() : CustomUserReporting::InvalidColor);
    }
}

// Counts bytes, not characters: 99999 pass and 100000 do not, and accented letters in UTF-8 use up
// more than one each.
bool IsValidDescription(const std::string& text) { return !text.empty() && text.size() <= kMostDescription; }

} // namespace

void CustomUserReporting::ShowUserReportWindow() {
    if (ScenesLoader::IsSceneLoaded(ReportScene)) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(ReportScene);
}

bool CustomUserReporting::IsValidEmail(const std::string& text) { return IsValidEmailAddress(text); }

// A form lacking either field never validates; the summary is checked as an e-mail address because
// that is where the player types it.
bool CustomUserReporting::InputValidation() {
    return SummaryInput && DescriptionInput && IsValidEmail(SummaryInput->GetText()) &&
           IsValidDescription(DescriptionInput->GetText());
}

void CustomUserReporting::OnEnable() {
    if (SummaryInput) SummaryInput->SetTextWithoutNotify("");
    if (DescriptionInput) DescriptionInput->SetTextWithoutNotify("");
    ClearScreenShots();
    StartRoutine(CreateAfterAFrame());
}

void CustomUserReporting::OnFirstFrame() {
    // The form's own start: no event system of its own and no ping, the panel brings what it needs.
    UserReportingClient::Configure();
    UserReportSubmitting.Add(this, &CustomUserReporting::ReportSubmitted);
    if (SummaryInput) {
        SummaryInput->OnValueChanged.Add(this, &CustomUserReporting::OnSummaryChanged);
        OnSummaryChanged(SummaryInput->GetText());
    }
    if (DescriptionInput) {
        DescriptionInput->OnValueChanged.Add(this, &CustomUserReporting::OnDescriptionChanged);
        // Called by hand once, so an empty description is tinted before the player has typed
        // anything.
        OnDescriptionChanged(DescriptionInput->GetText());
    }
}

void CustomUserReporting::OnSummaryChanged(std::string text) {
    Tint(SummaryInput, IsValidEmail(text));
    // The address itself is the player's and stays out of the log.
    Log::Info(fmt::format("Summary Validate input: text {}", text.empty() ? "(empty)" : "(typed)"));
}

// The tint looks only for some text; the upper length limit is applied in InputValidation.
void CustomUserReporting::OnDescriptionChanged(std::string text) { Tint(DescriptionInput, !text.empty()); }

Routine CustomUserReporting::CreateAfterAFrame() {
    co_await NextFrame();
    // Checked after the wait, so a form enabled while a report is already being made does not
    // begin another.
    if (isCreatingUserReport) co_return;
    co_await EndOfFrame();
    isCreatingUserReport = true;
    const Ref<UserReportSystem> trigger = UserReportSystem::Instance();
    UserReportingClient& held = UserReportingClient::Get();
    // Asking IsKeyOrGestStart also clears the mark, so it is used up even when the screenshot list
    // is full. A form opened in another way gets no automatic picture.
    if (trigger && trigger->IsKeyOrGestStart() && static_cast<int>(held.screenshots.size()) < held.MostScreenshots()) {
        if (std::string png = UserReportingClient::TakeScreenshot(kAutomaticScreenshotSize); !png.empty())
            held.screenshots.push_back(std::move(png));
    }
    OnReportCreated(Services::Reports().CreateReport());
}

// Attachments have to be added before TakeReport, since the report is moved away there. A saver
// that is not a ProfileSavers_Base, or no profile at all, just means no files; listeners of
// InitializedEvent are told last, when the base form holds the report.
void CustomUserReporting::OnReportCreated(UserReport report) {
    const std::shared_ptr<Systems::ProfileSystems> profiles = Profile::GetProfileSystems();
    if (const auto files = profiles ? std::dynamic_pointer_cast<ProfileSavers_Base>(profiles->Saver()) : nullptr) {
        for (auto& [name, content] : files->GetProfileFiles()) {
            report.attachments.push_back({name, "text/plain", std::move(content)});
        }
    }
    TakeReport(std::move(report));
    InitializedEvent.Raise();
}

// The routines run side by side, and the time limit counts from the submission, not from the end
// of sending.
void CustomUserReporting::ReportSubmitted() {
    StartRoutine(CloseWhenDone());
    StartRoutine(TimeOut());
}

// Looks at the flags once per frame, starting at once: if neither is set at the first look, the
// panel closes without waiting. A scene already on its way out is not unloaded a second time.
Routine CustomUserReporting::CloseWhenDone() {
    while (isSubmitting || isShowingError) co_await NextFrame();
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    if (root && root->bClosing) co_return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
    }
}

Routine CustomUserReporting::TimeOut() {
    co_await Seconds(kTimeOutSeconds);
    Fail();
}

} // namespace VX
