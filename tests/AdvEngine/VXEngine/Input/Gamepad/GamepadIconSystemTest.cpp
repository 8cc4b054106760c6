#include "AdvEngine/VXEngine/Input/Gamepad/PadFixture.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/EventSystem.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

// A button with the record's own settings, one with the game's defaults (no mark), one that Back opens (its mark always
// shown), one whose mark shows only while it can be used, and the modal shade, which never has one.
constexpr std::string_view kPanel = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Events": {"EventSystem": {}, "PointerInputModule": {"ReadSystemInput": false}},
    "Canvas": {"Canvas": {}, "children": {
      "Plain": {"RectTransform": {"AnchoredPosition": [-300, 0], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "GamepadObjectSettings": {}},
      "Quiet": {"RectTransform": {"AnchoredPosition": [-300, 200], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}},
      "Diary": {"RectTransform": {"AnchoredPosition": [0, 0], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {},
                "GamepadObjectSettings": {"Settings": {"ActionName": "OpenDiary", "ClickActiveCase": "Always"}}},
      "Hint": {"RectTransform": {"AnchoredPosition": [300, 0], "SizeDelta": [120, 60]},
               "Image": {}, "Button": {}, "ButtonBase": {},
               "GamepadObjectSettings": {"Settings": {"ActionName": "HintClick", "ShowIconCase": "WhenEnabled"}}},
      "Modal": {"RectTransform": {"AnchoredPosition": [0, -200], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}}}}}})";

class GamepadIconSystemTest : public PadFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartWithThePad(kPanel, 3));
        icons = GamepadManager::Instance()->IconSystem();
        Step(2);
    }

    bool HasIcon(std::string_view name, const std::string& action) const {
        return static_cast<bool>(icons->ButtonIcon(Button(name), action));
    }
    static Ref<ButtonBase> Button(std::string_view name) {
        return Find<ButtonBase>(std::string("Test/Canvas/") + std::string(name));
    }
    static void Select(std::string_view name) {
        UI::EventSystem::Current()->SetSelected(name.empty() ? nullptr : &Button(name)->Owner());
    }

    Ref<GamepadIconSystem> icons;
};

// The click mark stays only on the selected button; a button's own action keeps its mark; a mark for "can be used"
// goes with the selection; the modal shade never has one.
TEST_F(GamepadIconSystemTest, MarksFollowTheSelectionAndTheirDisplayRule) {
    ASSERT_TRUE(icons);
    EXPECT_TRUE(HasIcon("Diary", "OpenDiary"));
    EXPECT_TRUE(HasIcon("Hint", "HintClick"));
    EXPECT_FALSE(icons->ButtonList.contains(Button("Modal")));
    EXPECT_FALSE(icons->ButtonList.contains(Button("Quiet")));
    Select("Plain");
    EXPECT_TRUE(HasIcon("Plain", "CursorClick"));
    Select("Diary");
    EXPECT_FALSE(HasIcon("Plain", "CursorClick"));
    Select("Hint");
    EXPECT_TRUE(HasIcon("Diary", "OpenDiary")) << "an always-shown mark of its own action stays";
    Select("");
    EXPECT_FALSE(HasIcon("Hint", "HintClick"));
}

// The mouse takes every mark away; the pad brings back those that pass their rule.
TEST_F(GamepadIconSystemTest, MarksGoWithThePadAndComeBackWithIt) {
    hands.Click({640, 40});
    ASSERT_FALSE(input->IsGamepadActive());
    EXPECT_FALSE(HasIcon("Diary", "OpenDiary"));
    EXPECT_FALSE(HasIcon("Hint", "HintClick"));
    hands.PressPad(*pad, "RightShoulder");
    Step();
    EXPECT_TRUE(HasIcon("Diary", "OpenDiary"));
    const Ref<GamepadButtonIcon> mark = icons->ButtonIcon(Button("Diary"), "OpenDiary");
    EXPECT_FALSE(mark->UiIcon == false) << "a panel button takes a panel mark";
}

// A button that goes takes its marks with it.
TEST_F(GamepadIconSystemTest, ADisabledButtonLosesItsMarks) {
    const Ref<GamepadButtonIcon> mark = icons->ButtonIcon(Button("Diary"), "OpenDiary");
    ASSERT_TRUE(mark);
    Find("Test/Canvas/Diary")->SetActive(false);
    Step();
    EXPECT_FALSE(mark);
    EXPECT_FALSE(icons->ButtonList.contains(Button("Diary")));
}

// The looks of controllers are found by name without blanks, the first for an unknown one; an element name of one
// letter must be whole, a longer one may be a part, and the later template wins.
using GamepadIconsListTest = GameTest;

TEST_F(GamepadIconsListTest, LooksAndTemplatesAreChosenByName) {
    Launch();
    const Ref<GamepadIconsList> list = GamepadManager::Instance()->IconsList();
    ASSERT_TRUE(list);
    list->TextureCollections = {{"Default", "art/ui/Gamepad"}, {"BrassPad", "art/ui/Gamepad"}};
    list->SetTextureCollection("Brass Pad");
    EXPECT_EQ(list->CurrenTextureCollection()->GamepadName, "BrassPad");
    list->SetTextureCollection("Unknown Pad");
    EXPECT_EQ(list->CurrenTextureCollection()->GamepadName, "Default");

    const auto nameOf = [](Ref<GamepadButtonIcon> icon) { return icon ? icon->Owner().Name() : std::string("none"); };
    struct Case {
        std::string element;
        bool ui;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"A", false, "FaceA"},
                                           {"A", true, "FaceA_UI"},
                                           {"Back", false, "Back"},
                                           {"DPadUp", false, "DPadUp"},
                                           {"DPadUp", true, "DPad_UI"},
                                           {"LockLeft", false, "LockLeft"},
                                           {"LeftStickAxis", false, "LeftStickAxis"},
                                           {"LeftStick", false, "Stick"},
                                           {"Nothing", false, "none"}})
        EXPECT_EQ(nameOf(list->GetButtonIconPrefab(c.element, c.ui)), c.expected) << c.element;
    EXPECT_EQ(nameOf(list->GetButtonIconPrefabByAction("NoSuchAction")), nameOf(list->DefaultIcon));
    EXPECT_EQ(nameOf(list->GetButtonIconPrefabByAction("ClosePanel")), "FaceB_UI");
}

} // namespace
