#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// Opens the user-report form when the player traces the report path on the screen or presses Left Control with F5.
class UserReportSystem : public SingletonMB<UserReportSystem> {
public:
    /// The form's panel scene.
    static constexpr const char* ReportScene = "UserReport";

    /// Follows the screen-gesture manager's report path, when it has one.
    static void Init();
    /// Whether the form was opened by the key or the path; reading it clears it.
    bool IsKeyOrGestStart();
    /// Opens the form, marking it opened by the key or the path.
    void ShowUserReportPopup();

private:
    void OnFrame() override;

    bool isKeyOrGestStart_ = false;
};

} // namespace VX
