#include "../../../AdventureEngine/Map/MapFixture.h"

#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapIcon_CloseZoom.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIcon.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIconParent.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"
#include "Engine/Content/Resources.h"

using namespace VX;

namespace {

/// The small story's hall with exits to the right (one open, one locked until the coin is taken) and the HUD's cross
/// of move icons; icons are made as a gamepad button's icon list hands them out.
class qvInputMapMoveIconTest : public MapFixture {
protected:
    qvInputMapMoveIconTest() {
        std::string story(SmallStory);
        story.insert(story.rfind(']'), R"(,
            {"$type": "Adv.advAction", "$name": "ToCellar", "_name": "ToCellar", "_sceneName": "Hall",
             "_moveToSceneName": "Cellar", "_bImportant": false, "_bOnce": false,
             "_actionDependencies": [{"Action": "#TakeCoin"}]})");
        SetCatalogue(story);
        WriteResource("MoveRight.json", R"({"qvInputMapMoveIcon": {"IconKind": 2, "LockPrefab": "@MoveRightLock"}})");
        WriteResource("MoveRightLock.json", R"({"qvInputMapMoveIcon": {"IconKind": 2}})");
        WriteResource("CloseZoomIcon.json", R"({"qvInputMapIcon_CloseZoom": {}})");
        WriteScene("Hall", "{\"RootObject\": {}, \"children\": {" + Exit("ToYard") + ", " + Exit("ToCellar") + ", " +
                               Exit("TakeCoin") + "}}");
    }

    static std::string Exit(std::string_view action) {
        return fmt::format(R"("{0}": {{"BoxCollider2D": {{}}, "ClickableObject": {{}}, "GamepadButton": {{}},
                                       "advActionMB": {{"Action": "Actions#{0}"}}}})",
                           action);
    }
    void Play() {
        Start();
        game->StartLevel("Hall", false, false, false, false, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Hall"; }));
    }
    static Ref<qvInputMapMoveIconParent> MakeCross() {
        const Ref<qvInputMapMoveIconParent> cross =
            SceneObject::Create("Cross")->AddComponent<qvInputMapMoveIconParent>();
        cross->PosRight = {5, 5, 0};
        return cross;
    }
    static Ref<qvInputMapMoveIcon> IconFor(std::string_view exit) {
        const Ref<qvInputMapMoveIcon> original = Resources::Load<qvInputMapMoveIcon>("MoveRight");
        const Ref<GamepadButtonBase> button = Find<GamepadButtonBase>("Hall/" + std::string(exit));
        return Ref<qvInputMapMoveIcon>::Unchecked(original->Create(button, "DPadRight", false));
    }
    static bool Shown(const Ref<qvInputMapMoveIcon>& icon) { return icon->Owner().IsActiveSelf(); }
};

// An open exit's icon sits at its arrow place; a second one of the same kind, and the locked one, stay hidden; when
// the open ones go, the locked icon shows at its own place. A zone that does not move gets no icon.
TEST_F(qvInputMapMoveIconTest, TheCrossShowsOneIconPerDirectionOpenBeforeLocked) {
    Play();
    const Ref<qvInputMapMoveIconParent> cross = MakeCross();
    const Ref<qvInputMapMoveIcon> locked = IconFor("ToCellar");
    const Ref<qvInputMapMoveIcon> open = IconFor("ToYard");
    const Ref<qvInputMapMoveIcon> again = IconFor("ToYard");
    EXPECT_FALSE(IconFor("TakeCoin"));
    ASSERT_TRUE(locked && open && again);
    EXPECT_TRUE(locked->IsLock());
    EXPECT_FALSE(open->IsLock());
    EXPECT_EQ(open->Owner().Parent(), Ref<SceneObject>(&cross->Owner()));
    EXPECT_EQ(open->Owner().LocalPosition(), cross->ArrowPosRight);
    EXPECT_TRUE(Shown(open));
    EXPECT_FALSE(Shown(again));
    EXPECT_FALSE(Shown(locked));

    for (const Ref<qvInputMapMoveIcon>& icon : {open, again}) {
        icon->ToDestroy = true;
        icon->Delete();
    }
    EXPECT_TRUE(Shown(locked));
    EXPECT_EQ(locked->Owner().LocalPosition(), cross->PosRight);
}

// Made while no cross is enabled, an icon waits hidden under its button and joins the first cross enabled later.
TEST_F(qvInputMapMoveIconTest, AnIconMadeBeforeTheCrossWaitsForIt) {
    Play();
    const Ref<qvInputMapMoveIcon> icon = IconFor("ToYard");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Owner().Parent(), Find("Hall/ToYard"));
    EXPECT_FALSE(Shown(icon));
    const Ref<qvInputMapMoveIconParent> cross = MakeCross();
    EXPECT_EQ(icon->Owner().Parent(), Ref<SceneObject>(&cross->Owner()));
    EXPECT_TRUE(Shown(icon));
}

// The close-up's close icon goes to the lower right corner of the button tagged for it, and is made even without one.
TEST_F(qvInputMapMoveIconTest, TheCloseZoomIconSitsAtTheCloseButtonsCorner) {
    Play();
    const Ref<GamepadButtonIcon> original = Resources::Load<GamepadButtonIcon>("CloseZoomIcon");
    const Ref<GamepadButtonBase> button = Find<GamepadButtonBase>("Hall/ToYard");
    const Ref<GamepadButtonIcon> loose = original->Create(button, "B", false);
    ASSERT_TRUE(loose);
    const Ref<SceneObject> close =
        LoadScene(R"({"children": {"Close": {"tag": "ButtonCloseZoom", "position": [1200, 650],
                                                  "BoxCollider2D": {"Size": [60, 40]}}}})",
                  "Zoom")
            ->FindChild("Close");
    const Ref<GamepadButtonIcon> icon = original->Create(button, "B", false);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Owner().Parent(), close);
    EXPECT_NEAR(icon->Owner().Position().x, 1230, 0.01);
    EXPECT_NEAR(icon->Owner().Position().y, 630, 0.01);
}

} // namespace
