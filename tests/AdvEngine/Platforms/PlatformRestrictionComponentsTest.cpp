/*
 * Loads small scenes under a chosen platform and checks what the restriction components do to
 * their objects. A component compares its mask with the running platform and then switches its own
 * object, switches a list of other objects and components, or replaces a material. LoadOn must
 * choose the platform before the scene loads, because active components act during the load. Store
 * and asset-delivery restrictions take their answer from the same platform choice.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformRestrictionComponents.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace VX;
using Target = PlatformsManager::Target;

namespace {

class PlatformRestrictionComponentsTest : public GameTest {
protected:
    // Launches the game as well, so a test that loads twice has to quit in between.
    void LoadOn(Target target, std::string_view json) {
        Launch();
        PlatformsManager::UseFactory(target);
        LoadScene(json);
    }
    static bool IsOn(std::string_view path) { return Find(path)->IsActiveSelf(); }
};

} // namespace

TEST_F(PlatformRestrictionComponentsTest, AnObjectStaysOnlyOnThePlatformsOfItsMaskAndActsWhenFirstSwitchedOn) {
    LoadOn(Target::Android, R"({"children": {
        "IosOnly": {"RestrictCurrentObjectForPlatforms": {"RestrictForPlatforms": {"Platforms": "iOS"}}},
        "NotIos": {"RestrictCurrentObjectForPlatforms": {"RestrictForPlatforms": {"Platforms": "iOS", "Invert": true}}},
        "Mobile": {"RestrictCurrentObjectForPlatforms": {"RestrictForPlatforms": {"Platforms": ["Android", "iOS"]}}},
        "Dormant": {"active": false,
                    "RestrictCurrentObjectForPlatforms": {"RestrictForPlatforms": {"Platforms": "Console"}}},
        "Anywhere": {"RestrictCurrentObjectForPlatforms": {}}}})");
    EXPECT_FALSE(IsOn("Test/IosOnly"));
    // Invert turns the iOS mask into everything except iOS, so the object stays on under Android.
    EXPECT_TRUE(IsOn("Test/NotIos"));
    EXPECT_TRUE(IsOn("Test/Mobile"));
    // A restriction with no settings allows the platform, so the object is left on.
    EXPECT_TRUE(IsOn("Test/Anywhere"));

    // Nothing acted on the inactive object; switched on, it acts once, and later switches are the player's own.
    Find("Test/Dormant")->SetActive(true);
    EXPECT_FALSE(IsOn("Test/Dormant"));
    Find("Test/Dormant")->SetActive(true);
    EXPECT_TRUE(IsOn("Test/Dormant"));
}

// One target object starts on and the other off, and their renderers likewise. Both must end up
// equal to the result, so in each row one of them has to change while the other keeps its state.
TEST_F(PlatformRestrictionComponentsTest, AListOfObjectsAndComponentsTakesTheResultWhateverTheirAuthoredState) {
    const std::string scene = R"({"children": {
        "Switch": {"RestrictForPlatformsComponent": {"RestrictForPlatforms": {"Platforms": "Console"},
                   "Objects": ["../On", "../Off"], "Components": ["../On:SpriteRenderer", "../Off:SpriteRenderer"]}},
        "On": {"SpriteRenderer": {}},
        "Off": {"active": false, "SpriteRenderer": {"enabled": false}}}})";
    struct Case {
        Target target;
        bool allowed;
    };
    // The mask is Console: PC is outside it, so everything goes off; XBox is inside it, so
    // everything goes on.
    for (const Case row : {Case{Target::PC, false}, Case{Target::XBox, true}}) {
        SCOPED_TRACE(static_cast<int>(row.target));
        LoadOn(row.target, scene);
        for (const char* path : {"Test/On", "Test/Off"}) {
            EXPECT_EQ(IsOn(path), row.allowed);
            EXPECT_EQ(Find<SpriteRenderer>(path)->IsEnabled(), row.allowed);
        }
        // Ends this run so that LoadOn can launch a fresh one for the next row.
        Quit();
    }
}

TEST_F(PlatformRestrictionComponentsTest, TheFirstMaterialEntryForThePlatformWins) {
    WriteResource("Grey.json", R"({"$type": "Material", "Shading": "Grayscale"})");
    WriteResource("Glow.json", R"({"$type": "Material", "Shading": "Additive"})");
    LoadOn(Target::Switch, R"({"children": {
        "Console": {"SpriteRenderer": {}, "RestrictCurrentObjectMaterialForPlatform": {"MaterialRestrictions": [
            {"RestrictForPlatforms": {"Platforms": "Mobile"}, "Material": "Glow"},
            {"RestrictForPlatforms": {"Platforms": "Console"}, "Material": "Grey"},
            {"Material": "Glow"}]}},
        "FirstForAll": {"SpriteRenderer": {}, "RestrictCurrentObjectMaterialForPlatform": {"MaterialRestrictions": [
            {"Material": "Glow"}, {"RestrictForPlatforms": {"Platforms": "Switch"}, "Material": "Grey"}]}},
        "NoMaterial": {"SpriteRenderer": {"Material": "Glow"},
                       "RestrictCurrentObjectMaterialForPlatform": {"MaterialRestrictions": [{}, {"Material": "Grey"}]}},
        "NoRenderer": {"RestrictCurrentObjectMaterialForPlatform": {"MaterialRestrictions": [{"Material": "Grey"}]}}}})");
    // Reads the shading through the shared material, which tells the entries apart: Grey is
    // Grayscale, Glow is Additive.
    const auto shading = [](std::string_view path) { return Find<SpriteRenderer>(path)->SharedMaterial()->Shading(); };
    // On Switch the Mobile entry is passed over and the Console entry matches, so Grey is used and
    // the last entry, which would fit too, is not reached.
    EXPECT_EQ(shading("Test/Console"), Shading::Grayscale);
    // An entry without a platform mask fits everywhere, so it wins over the more exact Switch
    // entry behind it.
    EXPECT_EQ(shading("Test/FirstForAll"), Shading::Additive);
    // The first entry fits but names no material. It still ends the search, so the authored Glow
    // stays and Grey is not taken. The object without a renderer has no check of its own; it only
    // has to load without trouble.
    EXPECT_EQ(shading("Test/NoMaterial"), Shading::Additive);
}

TEST_F(PlatformRestrictionComponentsTest, StoreAndAssetDeliveryRestrictionsSwitchOnlyTheirOwnObjectOff) {
    const std::string scene = R"({"children": {
        "Udp": {"RestrictCurrentObjectForShop": {"ShopPlatforms": {"shops": "Android_UDP"}}},
        "NotUdp": {"RestrictCurrentObjectForShop": {"ShopPlatforms": {"shops": "Android_UDP", "Invert": true}}},
        "Delivered": {"RestrictForAssetDelivery": {"RestrictAssetDeliveryMode": "RestrictForEnableAssetDelivery"}},
        "Undelivered": {"RestrictForAssetDelivery": {"RestrictAssetDeliveryMode": "RestrictForDisableAssetDelivery"}},
        "Unrestricted": {"RestrictForAssetDelivery": {}}}})";
    LoadOn(Target::Android, scene);
    // The running store is not the one in the mask, so the plain restriction hides its object and
    // the inverted one below keeps it.
    EXPECT_FALSE(IsOn("Test/Udp"));
    EXPECT_TRUE(IsOn("Test/NotUdp"));
    // Asset delivery is on for Android, so the mode that restricts enabled delivery hides its
    // object and the opposite mode does not.
    EXPECT_FALSE(IsOn("Test/Delivered"));
    EXPECT_TRUE(IsOn("Test/Undelivered"));
    EXPECT_TRUE(IsOn("Test/Unrestricted"));
    Quit();

    // The desktop delivers no packs through a store, and its store is not the alternative Android one.
    LoadOn(Target::PC, scene);
    EXPECT_FALSE(IsOn("Test/Udp"));
    // The same object that was hidden on Android stays on here, because delivery is off on the
    // desktop.
    EXPECT_TRUE(IsOn("Test/Delivered"));
}
