#pragma once

#include "AdvEngine/Platforms/ShopRestriction.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace VX {

// Buttons that leave the game for a web page, the store or a mail.

/// Opens a web page picked by the running store or platform, optionally reporting the visit.
class OpenPlatformCustomURLOnClick : public Component {
public:
    struct CustomURL {
        std::string Url;
        bool IsNeedSendToAnalytics = false;
        std::string AnalyticsEventName;

        /// Reports the visit when asked to, then opens the address.
        void Open() const;
    };
    struct ShopCustomURL {
        std::string Url;
        bool IsNeedSendToAnalytics = false;
        std::string AnalyticsEventName;
        ShopSetting::ShopEnum TypeShop = ShopSetting::ShopEnum::Disable;

        CustomURL Link() const { return {Url, IsNeedSendToAnalytics, AnalyticsEventName}; }
    };
    struct PlatformCustomURL {
        std::string Url;
        bool IsNeedSendToAnalytics = false;
        std::string AnalyticsEventName;
        /// A player build's code (RuntimePlatformCode).
        int32_t TypePlatform = 0;

        CustomURL Link() const { return {Url, IsNeedSendToAnalytics, AnalyticsEventName}; }
    };

    /// The entry for the running store, else for the running platform.
    static std::optional<CustomURL> Choose(const std::vector<ShopCustomURL>& shops,
                                           const std::vector<PlatformCustomURL>& platforms);

    std::vector<ShopCustomURL> ShopCustomUrls;
    std::vector<PlatformCustomURL> PlatformCustomUrls;

    void OnOpenWWWPath();

private:
    void OnCreate() override;

    std::optional<CustomURL> _currentCustomURL;
};

/// Opens the page of the running store, when one is listed for it.
class OpenShopURLOnClick : public ButtonHandler {
public:
    std::vector<OpenPlatformCustomURLOnClick::ShopCustomURL> ShopCustomUrls;

    void OnButtonClick() override;

private:
    void OnFirstFrame() override;

    std::optional<OpenPlatformCustomURLOnClick::CustomURL> URL;
};

/// Opens one authored address.
class OpenCustomURLOnClick : public Component {
public:
    std::string CustomURL;

    void OpenUrl();
};

/// Opens the makers' page of their other games.
class OurGamesButton : public Component {
public:
    std::string OpenWWWPath;

    void OnOpenWWWPath();
};

/// Opens a mail to an authored address, with the device's details in the body.
class OpenCustomEmailOnClick : public Component {
public:
    std::string CustomEmail;
    std::string Subject;

    void OpenUrl();
    /// Form escaping, but a space is "%20", never '+'.
    static std::string MyEscapeURL(const std::string& text);
    /// The body with the device's details, before escaping.
    static std::string MailBody();
    /// "mailto:" with the escaped subject and body.
    static std::string MailLink(const std::string& address, const std::string& subject);
};

/// Opens a support mail to the address of the setting "supportMail".
class SendMail : public ButtonHandler {
public:
    static constexpr const char* Subject = "FEEDBACK/SUPPORT";

    void OnButtonClick() override;
};

/// Opens the game's own store page, the setting "storePage".
class SneakPeekButton : public Component {
public:
    void OnClick();
};

} // namespace VX
