/*
 * Receives push messages, keeps the latest one and acts on it when the main menu has started.
 * Initialize asks whether the service is available, and only then are the handlers attached and
 * the topic and permission requested. A message and the start of the main menu can come in either
 * order: both run the same check, which does nothing until the menu flag is set. Pop-up texts
 * outlive the message, because the dialogue reads them later.
 */
#include "AdvEngine/VXEngine/PushNotification/CPushNotification.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/Services/Platform/PushService.h"
#include "_AddressableAssets/Common/MainMenu.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using AnalyticsSenderSystem::AnalyticsSenderManager;

ENGINE_ENUM(VX::CPushNotification::ePNType, None, OurGames, OpenLink, ShowPopup);

namespace VX {
namespace {

using ePNType = CPushNotification::ePNType;

// Holds one pending message at most: kind and data are set together and cleared together.
struct PushState {
    bool isSetUp = false;
    ePNType eTypePN = ePNType::None;
    std::optional<CPushNotification::MessageData> dataPN;
    bool loadMainMenu = false;
    std::string locKeyCaption;
    std::string locKeyBody;
};
RunStatic<PushState> state;

/// A kind by its member name or its number.
std::optional<ePNType> ParseKind(const std::string& text) {
    if (const std::optional<ePNType> named = ParseEnum<ePNType>(text)) return named;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "3" gives OpenLink, "3x" gives nothing. A number without a
    // member, such as 7, is still returned and ends in the default branch of the check, which
    // drops the message.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<ePNType>(number);
}

/// Pushed links come from outside: only web addresses go to the desktop, as one argument and never through a shell.
void OpenPushedLink(const std::string& link) {
    // A message without a link arrives here as an empty string and is passed over without a
    // warning.
    if (link.empty()) return;
    if (!CPushNotification::IsAllowedLink(link)) {
        Log::Warning("CPushNotification: a pushed link that is no http or https address is ignored");
        return;
    }
    Desktop::OpenUrl(link);
}

std::string ValueOr(const CPushNotification::MessageData& data, std::string_view key) {
    const std::string* value = data.Find(key);
    return value ? *value : std::string();
}

} // namespace

void CPushNotification::Initialize() { Services::Push().CheckAvailable(&OnDependencies); }

void CPushNotification::OnDependencies(bool available) {
    if (!available) return;
    Services::Push().OnMessage.Add(&OnMessageReceived);
    Services::Push().OnToken.Add(&OnTokenReceived);
    QV1::MainMenu::OnMainMenuStart.Add(&MainMenuStart);
    Services::Push().Subscribe(topic, [](bool done) { LogTaskCompletion(done, "SubscribeAsync"); });
    Services::Push().RequestPermission([](bool done) { LogTaskCompletion(done, "RequestPermissionAsync"); });
    // Does not wait for the two requests above, whose results are only logged.
    state->isSetUp = true;
}

void CPushNotification::OnTokenReceived(std::string token) { AnalyticsSenderManager::SetPnToken(token, nullptr); }

void CPushNotification::OnMessageReceived(MessageData data) {
    const std::string* kindText = data.Find(key_pnType);
    // A message with no kind, or one that cannot be read, returns before the state is touched, so
    // an earlier pending message survives it.
    if (!kindText) return;
    const std::optional<ePNType> kind = ParseKind(*kindText);
    if (!kind) return;
    // A newer message replaces one still waiting for the main menu; there is no queue.
    state->eTypePN = *kind;
    state->dataPN = std::move(data);
    СheckPN();
}

bool CPushNotification::LogTaskCompletion(bool completed, const std::string& operation) {
    if (!completed) Log::Warning("CPushNotification: " + operation + " did not complete");
    return completed;
}

bool CPushNotification::IsAllowedLink(std::string_view link) {
    // Without the cast, bytes from 0x80 up could count as negative where char is signed, and
    // non-ASCII text would pass for control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (std::ranges::any_of(link, isControl)) return false;
    const auto startsWith = [&](std::string_view scheme) {
        return link.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), link.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

void CPushNotification::СheckPN() {
    if (!state->loadMainMenu) return;
    const MessageData data = state->dataPN.value_or(MessageData());
    switch (state->eTypePN) {
    case ePNType::OurGames:
        if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
            scenes->LoadSceneByType("Banner", RootObject::SceneType::Interface, /*manualRunOperation=*/false,
                                    /*sync=*/false);
        }
        break;
    case ePNType::OpenLink: OpenPushedLink(ValueOr(data, key_pnLink)); break;
    case ePNType::ShowPopup:
        // Cleared first so that a pop-up without a caption does not show the previous one's texts.
        // The body is taken only along with a caption.
        state->locKeyCaption.clear();
        state->locKeyBody.clear();
        if (data.Contains(key_popupLable)) {
            state->locKeyCaption = ValueOr(data, key_popupLable);
            state->locKeyBody = ValueOr(data, key_popapInfo);
        }
        break;
    default: break;
    }
    // Cleared for every kind, handled or not, or the next start of the main menu would act on the
    // same message again.
    state->eTypePN = ePNType::None;
    state->dataPN.reset();
}

void CPushNotification::MainMenuStart() {
    // Nothing here sets this back, so messages that come later are acted on as they arrive.
    state->loadMainMenu = true;
    СheckPN();
}

const std::string& CPushNotification::locKeyCaption() { return state->locKeyCaption; }

const std::string& CPushNotification::locKeyBody() { return state->locKeyBody; }

bool CPushNotification::IsSetUp() { return state->isSetUp; }

CPushNotification::ePNType CPushNotification::PendingType() { return state->eTypePN; }

} // namespace VX
