#pragma once

#include "AdvEngine/Platforms/UserReporting/UserReportingScript.h"

namespace VX {

/// The game's own problem-report form: an e-mail address (typed into the summary) and a description, the player's
/// profile files attached, and a screenshot when the form was opened by the key or the screen gesture.
class CustomUserReporting : public UserReportingScript {
public:
    static constexpr const char* ReportScene = "UserReport";
    /// Pale red behind a field that is not yet right.
    static constexpr Rgba InvalidColor{0.95f, 0.62f, 0.62f, 1};

    /// Not used: the address goes into the summary.
    Ref<TextField> EmailInput;
    /// Raised once a report is ready for the player.
    Event<> InitializedEvent;

    /// Opens the form unless it is open.
    static void ShowUserReportWindow();
    /// An address of the form name@host.domain, its domain taken in its ASCII form.
    static bool IsValidEmail(const std::string& text);

    /// The form was submitted: it closes once the sending and any error are over, or after 90 seconds.
    void ReportSubmitted();

protected:
    bool InputValidation() override;

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void OnSummaryChanged(std::string text);
    void OnDescriptionChanged(std::string text);
    Routine CreateAfterAFrame();
    void OnReportCreated(UserReport report);
    Routine CloseWhenDone();
    Routine TimeOut();
};

} // namespace VX
