/*
 * Checks the platform, store and edition masks as plain values, mostly without a scene. Platform
 * and store tests switch the factory first and then ask the restriction, which reads the current
 * platform at the moment of the call. The edition belongs to the build, so that test needs no
 * switch. In all three, Invert reverses the answer, but on PS4 the store mask itself plays no
 * part.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformRestriction.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/Platforms/PublisherRestriction.h"
#include "AdvEngine/Platforms/ShopRestriction.h"

using namespace VX;
using Target = PlatformsManager::Target;
using Shop = ShopSetting::ShopEnum;

namespace {

class PlatformRestrictionTest : public GameTest {
protected:
    // The game is launched in the constructor, before a test body switches the factory.
    PlatformRestrictionTest() { Launch(); }
};

} // namespace

// Seven masks are tried on six targets. Mobile, for example, allows Android and iOS and refuses
// the other four, and with Invert those four are the allowed ones.
TEST_F(PlatformRestrictionTest, AMaskAllowsThePlatformsItSharesABitWithAndInvertReversesIt) {
    struct Case {
        PlatformsEnum mask;
        std::vector<Target> allowed;
    };
    const std::vector<Target> all = {Target::Android, Target::Ios,    Target::PC,
                                     Target::XBox,    Target::Switch, Target::PS4};
    const std::vector<Case> cases = {
        {PlatformsEnum::All, all},
        {PlatformsEnum::None, {}},
        {PlatformsEnum::Mobile, {Target::Android, Target::Ios}},
        {PlatformsEnum::Console, {Target::XBox, Target::Switch, Target::PS4}},
        {PlatformsEnum::PC, {Target::PC}},
        {PlatformsEnum::iOS, {Target::Ios}},
        {PlatformsEnum::Android | PlatformsEnum::Switch, {Target::Android, Target::Switch}},
    };
    for (const Case& row : cases) {
        for (const Target target : all) {
            SCOPED_TRACE(fmt::format("mask {} on target {}", static_cast<int>(row.mask), static_cast<int>(target)));
            PlatformsManager::UseFactory(target);
            // A target missing from the row's list is expected to be refused, so a row needs to
            // name only what it allows.
            const bool expected = std::ranges::find(row.allowed, target) != row.allowed.end();
            EXPECT_EQ((PlatformRestriction{row.mask, false}.IsRightPlatform()), expected);
            EXPECT_EQ((PlatformRestriction{row.mask, true}.IsRightPlatform()), !expected);
            // The static form must agree with the member form for the same mask.
            EXPECT_EQ(PlatformRestriction::IsPlatform(row.mask, false), expected);
        }
    }
    // A restriction that nobody configured allows all platforms, so adding one changes nothing
    // until it is set.
    const PlatformRestriction constructed;
    EXPECT_EQ(constructed.Platforms, PlatformsEnum::All);
    EXPECT_FALSE(constructed.Invert);
}

TEST_F(PlatformRestrictionTest, AStoreMaskTestsTheRunningPlatformsStoreAndThePS4OnlyInvert) {
    struct Case {
        Target target;
        Shop shops;
        bool invert;
        bool right;
    };
    // Rows differ by one thing where it matters. Android fails the UDP mask and passes the IAP
    // one; PC passes MicrosoftStore and fails Steam_Win; XBox passes only with the XBox_Series
    // flag, as the plain XBox flag is a different bit. For PS4, Disable without Invert is right
    // and All with Invert is not, so there only Invert decides.
    const std::vector<Case> cases = {
        {Target::Android, Shop::All, false, true},
        {Target::Android, Shop::All, true, false},
        {Target::Android, Shop::Android_UDP, false, false},
        {Target::Android, Shop::Android_UDP, true, true},
        {Target::Android, Shop::Android_IAP, false, true},
        {Target::PC, Shop::MicrosoftStore, false, true},
        {Target::PC, Shop::Steam_Win, false, false},
        {Target::Ios, Shop::AppStore_IOS, false, true},
        {Target::XBox, Shop::XBox, false, false},
        {Target::XBox, Shop::XBox_Series, false, true},
        {Target::Switch, Shop::Switch, false, true},
        {Target::PS4, Shop::Disable, false, true},
        {Target::PS4, Shop::All, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("store {} on target {}", static_cast<int>(row.shops), static_cast<int>(row.target)));
        PlatformsManager::UseFactory(row.target);
        EXPECT_EQ((ShopRestriction{row.shops, row.invert}.IsRightShop()), row.right);
        // No target reports the UDP store here, whatever mask the row holds.
        EXPECT_FALSE(ShopRestriction::IsShopUDP());
    }
    PlatformsManager::UseFactory(Target::PS4);
    // The PS4 target still names a current store even though the mask check ignores it.
    EXPECT_EQ(ShopRestriction::GetCurrentShop(), Shop::PlayStation_5);
}

TEST_F(PlatformRestrictionTest, AnEditionMaskHoldsThisBuildsEditionOrNot) {
    using Edition = PublishersEnum;
    // A mask passes when it contains this build's edition, alone or as part of All. None contains
    // no edition, so it fails plainly and passes when inverted.
    for (const auto& [mask, right] : std::vector<std::pair<Edition, bool>>{{Edition::BrackwellWithoutKO, true},
                                                                           {Edition::All, true},
                                                                           {Edition::BrackwellWithKO, false},
                                                                           {Edition::KoreanOnly, false},
                                                                           {Edition::None, false}}) {
        SCOPED_TRACE(static_cast<int>(mask));
        EXPECT_EQ(PublisherRestriction::IsPublisher(mask, false), right);
        EXPECT_EQ(PublisherRestriction::IsPublisher(mask, true), !right);
        EXPECT_EQ((PublisherRestriction{mask, false}.IsRightPublisher()), right);
    }

    // The default mask names the other edition, so a default restriction hides its object here.
    LoadScene(R"({"children": {
        "Default": {"RestrictObjectForPublisher": {}},
        "Ours": {"RestrictObjectForPublisher": {"RestrictForPublishers": {"Publishers": ["BrackwellWithoutKO"]}}},
        "Korean": {"RestrictObjectForPublisher": {"RestrictForPublishers": {"Publishers": "KoreanOnly", "Invert": true}}}}})");
    Step();
    // Three cases in one scene: the default mask hides its object, a mask naming this edition
    // keeps it, and an inverted mask of another edition keeps it too.
    EXPECT_FALSE(Find("Test/Default")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Ours")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Korean")->IsActiveSelf());
}
