/*
 * Keeps a feedback form up to date with the player's e-mail address and language. A language
 * change or a login leads to HandleOnProfileInitialized, which compares the current values with
 * those last stored in the profile and starts Post when either differs. Post waits for the answer
 * and stores the pair only on success, so the stored values double as the record of what was sent.
 */
#include "AdvEngine/Platforms/Links/SendGoogleForm.h"

#include "AdvEngine/Platforms/AchievementsButtons.h"
#include "AdvEngine/VXEngine/Localizations/ButtonBaseLanguage.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/GamesService.h"
#include "Engine/Services/Platform/Reachability.h"
#include "Engine/UI/Localization.h"

ENGINE_TYPE(VX::SendGoogleForm, Engine::Component);

namespace VX {
namespace {

// A key that was never stored counts as different, so the first check with an address leads to a
// post.
bool Differs(const char* key, const std::string& value) {
    return !Profile::IsGlobalVarExist(key, true) || Profile::LoadGlobalVar<std::string>(key, true) != value;
}

} // namespace

void SendGoogleForm::OnCreate() {
    ButtonBaseLanguage::OnLangChanged.Add(this, &SendGoogleForm::HandleLangChanged);
    GPButtonLogin::OnLogin.Add(this, &SendGoogleForm::HandleLogin);
}

void SendGoogleForm::OnDestroy() {
    ButtonBaseLanguage::OnLangChanged.Remove(this, &SendGoogleForm::HandleLangChanged);
    GPButtonLogin::OnLogin.Remove(this, &SendGoogleForm::HandleLogin);
}

void SendGoogleForm::HandleOnProfileInitialized() {
    GamesService& games = Services::Games();
    const std::string email = games.IsSignedIn() ? games.UserEmail() : std::string();
    if (Network::CurrentReachability() == Reachability::None || email.empty()) {
        Log::Info("SendGoogle HandleOnProfileInitialized not init", this);
        return;
    }
    bInited = true;
    const std::string& language = UI::Localization::CurrentLanguage();
    const bool needUpdate = Differs(LanguageKey, language) || Differs(EmailKey, email);
    Log::Info(fmt::format("HandleOnProfileInitialized needUpdate {}", needUpdate ? "True" : "False"), this);
    // One post at a time: posting_ is set before the routine starts and cleared once the request
    // is done.
    if (!needUpdate || posting_) return;
    const std::string address = Settings::Text("feedbackForm");
    if (address.empty()) return;
    posting_ = true;
    StartRoutine(Post(address, email, language));
}

// The arguments are taken by value because the routine goes on after its caller has returned, when
// the caller's local texts are gone.
Routine SendGoogleForm::Post(std::string address, std::string email, std::string language) {
    Log::Info("SendGoogleForm: sending the player's language", this);
    const std::shared_ptr<HttpRequest> request =
        Http::PostForm(address, {{"emailAddress", email}, {"entry.1918128286", language}});
    co_await Until([request] { return request->IsDone(); });
    // Cleared before the result is examined, so that a failed post doesn't block the next try.
    posting_ = false;
    // Only what the form took counts as sent; a failed post goes again at the next change or start.
    if (!request->Succeeded()) {
        Log::Warning("SendGoogleForm: the feedback form did not take the post", this);
        co_return;
    }
    // Stores the values that were sent, not the current ones. If the language changed during the
    // post, the next check still sees a difference.
    Profile::SaveGlobalVar(LanguageKey, language, true);
    Profile::SaveGlobalVar(EmailKey, email, true);
}

} // namespace VX
