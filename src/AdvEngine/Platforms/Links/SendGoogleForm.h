#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// Posts the signed-in player's e-mail address and language to the feedback form of the setting "feedbackForm",
/// once for each change of either. The values last sent are the common texts "GoogleFormLanguage" and
/// "GoogleFormEmail", stored only once the form took them.
class SendGoogleForm : public Component {
public:
    static constexpr const char* LanguageKey = "GoogleFormLanguage";
    static constexpr const char* EmailKey = "GoogleFormEmail";

    /// Checks for a change and posts it.
    void HandleOnProfileInitialized();
    bool IsInited() const { return bInited; }

private:
    void OnCreate() override;
    void OnDisable() override { posting_ = false; }
    void OnDestroy() override;
    void HandleLangChanged(std::string /*language*/) { HandleOnProfileInitialized(); }
    void HandleLogin() { HandleOnProfileInitialized(); }
    Routine Post(std::string address, std::string email, std::string language);

    bool bInited = false;
    bool posting_ = false;
};

} // namespace VX
