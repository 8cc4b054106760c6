#include "../../../AdventureEngine/Map/MapFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintEffect.h"
#include "AdvEngine/Platforms/Android/Mobile/qvBackButton.h"
#include "AdvEngine/Platforms/Android/Mobile/qvBackZoneDisabler.h"
#include "AdvEngine/Platforms/Android/Mobile/qvCheckboxBackZoneDisabler.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

using namespace VX;

namespace {

/// The small story's hall, whose way to the yard is a back zone, with a phone's HUD: a Back button and the option.
class qvBackButtonTest : public MapFixture {
protected:
    static constexpr Vec3 YardDoor{1100, 150, 0};

    qvBackButtonTest() {
        WriteScene("Hall", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "ToYard": {"position": [1100, 150], "BoxCollider2D": {"Size": [120, 80]},
                       "ClickableObject": {"Cursor": "Input/Cursors#Back"},
                       "advActionMB": {"Action": "Actions#ToYard"},
                       "advInteraction": {"Action": ".", "actions": [{"$type": "Adv.advActionMoveToDefault"}]}},
            "OpenDrawer": {"position": [640, 400], "BoxCollider2D": {}, "ClickableObject": {},
                           "advActionMB": {"Action": "Actions#OpenDrawer"},
                           "advInteraction": {"Action": ".", "actions": [{"$type": "Adv.advActionMoveToDefault"}]}}}})");
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 2}}}})");
        WriteScene("Yard",
                   R"({"RootObject": {}, "children": {"Camera": {"position": [640, 360, -10], "Camera": {}}}})");
    }

    static constexpr std::string_view PhoneHud =
        R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Back": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {}, "qvBackButton": {}},
            "KeepZones": {"RectTransform": {}, "Image": {}, "Toggle": {}, "ButtonBase": {},
                          "qvCheckboxBackZoneDisabler": {}}}})";

    void Play() {
        Start();
        Adv::advGameplayMenuManager::Instance();
        Step(5);
        GoTo("Hall");
        LoadScene(PhoneHud, "PhoneHud");
        ASSERT_TRUE(qvBackButton::GetInstance());
        Step(2);
    }
    void GoTo(const std::string& level, bool window = false) {
        game->StartLevel(level, /*bFader=*/!window, /*bWindowZoom=*/window, /*bZoom=*/window,
                         /*bUnloadAllPanels=*/false, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == level && !game->IsGameplayLocked(); }));
    }
    static Vec3 Door() { return Find("Hall/ToYard")->Position(); }
    static void PressBack() { qvBackButton::GetInstance()->OnButtonClick(); }
    static void SetOption(bool on) { Find<qvCheckboxBackZoneDisabler>("PhoneHud/KeepZones")->SetOn(on); }
};

// With the option off the hall's back zone goes out of reach, hints point at the Back button, and the button runs
// the zone's action; the zone comes back when the option is switched on, and goes again when it is switched off.
TEST_F(qvBackButtonTest, TheBackButtonStandsInForTheHiddenBackZone) {
    Play();
    const Ref<qvBackZoneDisabler> zones = Adv::advGameplayMenuManager::Instance()->GetZoneController();
    ASSERT_TRUE(zones);
    ASSERT_EQ(zones->GetBackZones().size(), 1u);
    EXPECT_EQ(Door().y, qvBackZoneDisabler::HiddenY);
    EXPECT_EQ(*Adv::advHintEffect::OnMoveBackTarget, Find("PhoneHud/Back"));

    Vec3 hinted{1100, 99990, 0};
    ASSERT_TRUE(*Adv::advHintEffect::mBackEffectDelegate);
    EXPECT_TRUE((*Adv::advHintEffect::mBackEffectDelegate)(Find("Hall/ToYard"), hinted));
    EXPECT_FLOAT_EQ(hinted.y, 150 - 9);

    SetOption(true);
    EXPECT_EQ(Door(), YardDoor);
    EXPECT_FALSE(*Adv::advHintEffect::OnMoveBackTarget);
    EXPECT_TRUE(qvCheckboxBackZoneDisabler::ReadStartVarState());
    SetOption(false);
    EXPECT_EQ(Door().y, qvBackZoneDisabler::HiddenY);

    EXPECT_FALSE(Action("Hall", "ToYard")->IsExecuted());
    PressBack();
    EXPECT_TRUE(Action("Hall", "ToYard")->IsExecuted());
}

// A close-up keeps the hall's list, so Back still takes the hall's way back; while the game is locked Back does
// nothing; a Back button that goes puts every zone back.
TEST_F(qvBackButtonTest, ZoomsKeepTheListLocksStopBackAndRemovingTheButtonRestoresZones) {
    Play();
    GoTo("Hall_Drawer", /*window=*/true);
    ASSERT_EQ(Adv::advGameplayMenuManager::Instance()->GetZoneController()->GetBackZones().size(), 1u);
    game->SetGameplayLocked(true, Find("Hall"));
    PressBack();
    EXPECT_FALSE(Action("Hall", "ToYard")->IsExecuted());
    game->SetGameplayLocked(false, Find("Hall"));
    PressBack();
    EXPECT_TRUE(Action("Hall", "ToYard")->IsExecuted());

    Destroy(Find("PhoneHud/Back"));
    Step();
    EXPECT_EQ(Door(), YardDoor);
    EXPECT_FALSE(*Adv::advHintEffect::OnMoveBackTarget);
}

} // namespace
