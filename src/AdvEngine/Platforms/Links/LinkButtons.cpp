/*
 * Each button here ends in Desktop::OpenUrl, with either a web address or a "mailto:" link. The
 * address comes from one of three places: authored lists matched against the running store or
 * platform, a single authored text, or a setting read at the click. The list-based buttons choose
 * once, at creation or on the first frame, and keep the result in an optional that later clicks
 * test. SendMail borrows the static link builder of OpenCustomEmailOnClick, so both mails share
 * one body and one escaping.
 */
#include "AdvEngine/Platforms/Links/LinkButtons.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/Platforms/RuntimePlatform.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/Button.h"

#include <fstream>
#include <sys/utsname.h>

ENGINE_RECORD(VX::OpenPlatformCustomURLOnClick::ShopCustomURL, Url, IsNeedSendToAnalytics, AnalyticsEventName,
              TypeShop);
ENGINE_RECORD(VX::OpenPlatformCustomURLOnClick::PlatformCustomURL, Url, IsNeedSendToAnalytics, AnalyticsEventName,
              TypePlatform);
ENGINE_TYPE(VX::OpenPlatformCustomURLOnClick, Engine::Component, ShopCustomUrls, PlatformCustomUrls, OnOpenWWWPath);
ENGINE_TYPE(VX::OpenShopURLOnClick, VX::ButtonHandler, ShopCustomUrls);
ENGINE_TYPE(VX::OpenCustomURLOnClick, Engine::Component, CustomURL, OpenUrl);
ENGINE_TYPE(VX::OurGamesButton, Engine::Component, OpenWWWPath, OnOpenWWWPath);
ENGINE_TYPE(VX::OpenCustomEmailOnClick, Engine::Component, CustomEmail, Subject, OpenUrl);
ENGINE_TYPE(VX::SendMail, VX::ButtonHandler);
ENGINE_TYPE(VX::SneakPeekButton, Engine::Component, OnClick);

namespace VX {
namespace {

void ReportVisit(const std::string& name) {
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_ScreenVisit, {name});
}

/// The running store, or none where the platform has no store.
std::optional<ShopSetting::ShopEnum> CurrentShop() {
    // GetCurrentShop can throw; turning that into nullopt lets callers treat "no store" just like
    // "no entry for this store", and keeps the exception out of OnCreate and OnFirstFrame.
    try {
        return ShopRestriction::GetCurrentShop();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The first entry for the running store wins, so with two entries for one store the second is
// never used.
template <class Entry>
std::optional<OpenPlatformCustomURLOnClick::CustomURL> FirstShopEntry(const std::vector<Entry>& entries) {
    const std::optional<ShopSetting::ShopEnum> shop = CurrentShop();
    if (!shop) return std::nullopt;
    const auto entry = std::ranges::find(entries, *shop, &Entry::TypeShop);
    if (entry == entries.end()) return std::nullopt;
    return entry->Link();
}

// A file that can't be opened leaves the line empty, so callers see a missing file and a blank
// first line alike.
std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(Text::Trim(line));
}

// Linux exposes the firmware's product name under this path. Machines without that file end up as
// "Unknown".
std::string DeviceModel() {
    const std::string model = ReadFirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? "Unknown" : model;
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return fmt::format("{} {}", name.sysname, name.release);
}

// Mobile is tested before Console, and whatever matches neither mask counts as "Desktop".
std::string DeviceType() {
    const PlatformsEnum platform = PlatformsManager::PlatformSetting().CurrentPlatform;
    if (HasAny(platform, PlatformsEnum::Mobile)) return "Handheld";
    if (HasAny(platform, PlatformsEnum::Console)) return "Console";
    return "Desktop";
}

} // namespace

void OpenPlatformCustomURLOnClick::CustomURL::Open() const {
    if (IsNeedSendToAnalytics) ReportVisit(AnalyticsEventName);
    Desktop::OpenUrl(Url);
}

std::optional<OpenPlatformCustomURLOnClick::CustomURL>
OpenPlatformCustomURLOnClick::Choose(const std::vector<ShopCustomURL>& shops,
                                     const std::vector<PlatformCustomURL>& platforms) {
    // A store entry ends the search even when its Url is empty. The platform list is only a
    // fallback for having no store or no entry for it.
    if (std::optional<CustomURL> shop = FirstShopEntry(shops)) return shop;
    const auto entry = std::ranges::find(platforms, RuntimePlatformCode(), &PlatformCustomURL::TypePlatform);
    if (entry == platforms.end()) return std::nullopt;
    return entry->Link();
}

// The choice has three outcomes: no entry hides the whole object, an entry with an empty Url
// leaves it visible but with its button greyed out, and an entry with an address leaves it
// working.
void OpenPlatformCustomURLOnClick::OnCreate() {
    _currentCustomURL = Choose(ShopCustomUrls, PlatformCustomUrls);
    if (!_currentCustomURL) {
        Owner().SetActive(false);
        return;
    }
    if (!_currentCustomURL->Url.empty()) return;
    if (const Ref<UI::Button> button = Owner().GetComponent<UI::Button>()) button->SetInteractable(false);
}

void OpenPlatformCustomURLOnClick::OnOpenWWWPath() {
    if (_currentCustomURL) _currentCustomURL->Open();
}

// The store is looked up once. Until the first frame URL is empty, and a click does nothing.
void OpenShopURLOnClick::OnFirstFrame() { URL = FirstShopEntry(ShopCustomUrls); }

void OpenShopURLOnClick::OnButtonClick() {
    if (URL) URL->Open();
}

void OpenCustomURLOnClick::OpenUrl() {
    if (!CustomURL.empty()) Desktop::OpenUrl(CustomURL);
}

void OurGamesButton::OnOpenWWWPath() {
    // Leaves before ReportVisit, so a button without an address doesn't count as a visit.
    if (OpenWWWPath.empty()) {
        Log::Warning("[Script] OurGamesButton ----> OpenWWWPath In NULL", this);
        return;
    }
    ReportVisit("OurGames");
    Desktop::OpenUrl(OpenWWWPath);
}

std::string OpenCustomEmailOnClick::MyEscapeURL(const std::string& text) {
    std::string escaped = Http::FormEscape(text);
    size_t at = 0;
    // FormEscape turns a space into '+' and a real plus sign into "%2B", so each '+' found here
    // stands for a space: "a b+c" becomes "a+b%2Bc", then "a%20b%2Bc". Mail programs would
    // otherwise show the pluses as typed.
    while ((at = escaped.find('+', at)) != std::string::npos) {
        escaped.replace(at, 1, "%20");
        at += 3;
    }
    return escaped;
}

std::string OpenCustomEmailOnClick::MailBody() {
    return fmt::format(
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: "
        "{}\n\nDevice Type: {}\n\n________",
        DeviceModel(), OperatingSystem(), DeviceType());
}

// Subject and body are escaped, since a raw '&' or line break would cut the link short; the
// address goes in as it stands.
std::string OpenCustomEmailOnClick::MailLink(const std::string& address, const std::string& subject) {
    return "mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(MailBody());
}

void OpenCustomEmailOnClick::OpenUrl() {
    if (CustomEmail.empty()) return;
    Log::Info(MyEscapeURL(MailBody()), this);
    Desktop::OpenUrl(MailLink(CustomEmail, Subject));
}

void SendMail::OnButtonClick() {
    // Read at each click; without the setting the button does nothing.
    const std::string address = Settings::Text("supportMail");
    if (address.empty()) return;
    Desktop::OpenUrl(OpenCustomEmailOnClick::MailLink(address, Subject));
}

void SneakPeekButton::OnClick() {
    const std::string page = Settings::Text("storePage");
    if (!page.empty()) Desktop::OpenUrl(page);
}

} // namespace VX
