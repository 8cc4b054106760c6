/*
 * Drives a close-up window through its life in a running game and checks its place, its scale and
 * the gameplay lock at each stage. The first fixture starts a bare room and opens close-ups itself
 * through GameManager, with the zone's centre written by hand; the second taps a real zone and
 * leaves the opening to the game's actions. Frames pass as the tests step them, directly or
 * through the input driver, so checks with no step between them see one moment. Both fixtures wait
 * until the room is the current level before a close-up opens over it.
 */
#include "AdvEngine/VXEngine/qvZoom.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/qvZoomNew.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteCamera.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

// Serves both as a world position and as a tap, because world units and picture pixels coincide
// here: a camera of size 360 centred at (640, 360) covers 720 units of height on a 1280 x 720
// picture.
constexpr Vec2 kZone{200, 150};
// The shipped close-up's seal, at the window's top right corner.
constexpr Vec2 kSeal{932, 592};

// Measures the straight-line distance, so errors on several axes count together against the one
// limit, which itself still passes.
bool Near(Vec3 a, Vec3 b, float within = 1) { return glm::length(a - b) <= within; }

class qvZoomTest : public GameTest {
protected:
    void SetUp() override {
        WriteScene("Lodging", R"({"RootObject": {"sceneType": "GameLevel"},
                                  "children": {"Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}}}})");
        Launch();
        GameManager::Instance()->StartLevel("Lodging", /*bFader=*/false, /*bWindowZoom=*/false, /*bZoom=*/false,
                                            /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false,
                                            /*bAfterCutscene=*/false);
        // The level may become current some frames after StartLevel returns, so the room is
        // awaited by name before a test opens anything over it.
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GetCurrentLevelName() == "Lodging"; }, 3));
        // Open goes past the tap on a zone, so after these frames the point where the flight
        // starts is written by hand in its place.
        Step(3);
        *Adv::advActionMB::ZoneCenter = kZone;
    }

    /// Opens the close-up of that scene as a window over the room, as a zoom zone's move does.
    Ref<qvZoomBase> Open(std::string_view name) {
        GameManager::Instance()->StartLevel(std::string(name), /*bFader=*/false, /*bWindowZoom=*/true,
                                            /*bZoom=*/true, /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false,
                                            /*bAfterCutscene=*/false);
        // An EXPECT, because ASSERT cannot stand in a function that returns a value. After a
        // timeout the returned reference is null.
        EXPECT_TRUE(StepUntil([&] { return bool(Window(name)); }, 3));
        return Window(name);
    }

    // Looked up afresh on each call, so the answer turns null once the window is gone; the closing
    // loop below relies on that.
    static Ref<qvZoomBase> Window(std::string_view name) {
        const Ref<SceneObject> window = Find(std::string(name) + "/Window");
        return window ? window->GetComponent<qvZoomBase>() : nullptr;
    }
    // Static, so that lambdas without a capture can call it.
    static bool Loaded(std::string_view name) { return ScenesLoader::IsSceneLoaded(name); }
    static bool Locked() { return GameManager::Instance()->IsGameplayLocked(); }

    /// The shipped close-up, without its way back (a story action).
    void WriteCloseUp(std::string_view name, std::string_view window = "{}") {
        // The doubled braces are literal ones for fmt. The single pair takes the window's JSON,
        // and its default of an empty object adds nothing to the template.
        WriteScene(name, fmt::format(R"({{"template": "Adventure/CloseUp", "advMenuSelector": null,
            "children": {{"Back": null, "Window": {}}}}})",
                                     window));
    }

    // The driver steps its frames through the fixture, so a click can itself move the game on.
    InputDriver input{[this] { Step(); }};
};

TEST_F(qvZoomTest, ACloseUpFliesOutOfItsZoneAndClosesBackIntoIt) {
    WriteCloseUp("Lodging_Casket");
    const Ref<qvZoomBase> zoom = Open("Lodging_Casket");
    ASSERT_TRUE(zoom);
    // A plain reference, valid only while the window exists. The closing loop therefore asks
    // Window before each read through it.
    SceneObject& window = zoom->Owner();
    EXPECT_LT(window.LocalScale().x, 0.01f) << "practically invisible until it opens";
    EXPECT_TRUE(Locked());

    // The wait ends on the frame in which P1 stops being zero. The position has to be read right
    // then, before more steps carry the window away from the zone.
    ASSERT_TRUE(StepUntil([&] { return zoom->P1() != Vec3(0); }, 1));
    EXPECT_TRUE(Near(window.Position(), Vec3(kZone, 0), 2)) << "the flight starts at the zone's centre";
    EXPECT_TRUE(Locked()) << "nothing is tapped while it flies";
    // The opening flight has to be over within this time, with the window at rest and gameplay
    // free again.
    StepSeconds(0.6);
    EXPECT_TRUE(Near(window.LocalPosition(), {640, 400, 0}, 0.01f));
    EXPECT_TRUE(Near(window.LocalScale(), {1, 1, 1}, 0.001f));
    EXPECT_FALSE(Locked());

    // The camera draws only the window's rectangle: 640 x 440 around (640, 400) of the 1280 x 720 picture.
    const Ref<qvZoomNew> zoomNew = zoom.As<qvZoomNew>();
    // The expected sides follow from the rectangle's corner and size: x is (640 - 320) / 1280 =
    // 0.25 and y is (400 - 220) / 720 = 0.25. A camera's size is half the height it shows, hence
    // 220 for 440 units.
    const Rect view = zoomNew->MyViewCamera->Viewport();
    EXPECT_NEAR(view.x, 0.25f, 1e-4f);
    EXPECT_NEAR(view.y, 0.25f, 1e-4f);
    EXPECT_NEAR(view.width, 0.5f, 1e-4f);
    EXPECT_NEAR(view.height, 440.0f / 720, 1e-4f);
    EXPECT_NEAR(zoomNew->MyViewCamera->Size(), 220, 0.01f);

    // The open window spans x 320..960 and y 180..620, so this tap lands 28 units inside its top
    // right corner.
    input.Click(kSeal);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(zoomNew->MyViewCamera->Viewport(), (Rect{0, 0, 1, 1})) << "the full view while it flies back";
    Vec3 last = window.Position();
    // Keeps the last position seen while the window existed, since it cannot be read after the
    // unload.
    while (Window("Lodging_Casket") && Loaded("Lodging_Casket")) {
        last = window.Position();
        EXPECT_TRUE(Loaded("Lodging_Casket")) << "the unload waits for the flight";
        Step();
        // Ends the test with a failure if the window never closes; without a limit the loop would
        // hang.
        ASSERT_LT(Time::UnscaledNow(), 60);
    }
    EXPECT_TRUE(Near(last, Vec3(kZone, 0), 2)) << "it closes back into the zone";
    EXPECT_TRUE(StepUntil([] { return !Loaded("Lodging_Casket"); }, 1));
    EXPECT_FALSE(Locked());
}

/// A room whose casket opens the shipped close-up, tapped as the player does.
class qvZoomRoomTest : public GameTest {
protected:
    // The path from the tap to the close-up and back is all data: References names the action
    // list, the Casket zone carries the action that moves to Lodging_Casket, and the close-up's
    // Back carries the one that returns to Lodging.
    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Casket", "_name": "Casket", "_sceneName": "Lodging",
             "_moveToSceneName": "Lodging_Casket", "_moveZoom": true, "_ZoomWindow": true, "_bOnce": false,
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Back", "_name": "Lodging_Casket_Back", "_sceneName": "Lodging_Casket",
             "_moveToSceneName": "Lodging", "_bOnce": false, "_bImportant": false}]})");
        // The room and its close-up without the gameplay menu, which this test does not need.
        WriteScene("Lodging", R"({"template": "Adventure/Location", "advMenuSelector": null, "children": {
            "Casket": {"template": "Adventure/Zone", "position": [200, 150], "with": {"Action": "Actions#Casket"},
                       "advInteraction": {"Action": ".", "actions": [
                           {"$type": "Adv.advActionMoveToDefault", "bZoom": true}]}}}})");
        WriteScene("Lodging_Casket",
                   R"({"template": "Adventure/CloseUp", "advMenuSelector": null, "with": {"Back": "Actions#Back"}})");
        Launch();
        GameManager::Instance()->StartLevel("Lodging", /*bFader=*/false, false, false, false, false, false);
        // Waits for the lock to go as well as for the level, since a locked room takes no taps.
        ASSERT_TRUE(StepUntil([] { return Current() == "Lodging" && !Locked(); }, 5));
        // Past the room's first frames, whose interface lock a level change would cut short.
        Step(3);
    }

    static std::string Current() { return GameManager::Instance()->GetCurrentLevelName(); }
    static bool Locked() { return GameManager::Instance()->IsGameplayLocked(); }

    InputDriver input{[this] { Step(); }};
};

// Nothing in this fixture writes ZoneCenter, so a flight that starts at kZone shows that the tap
// itself handed on the zone's centre.
TEST_F(qvZoomRoomTest, ATappedZoneOpensItsCloseUpOutOfItselfAndTheRoomAroundClosesItBackIn) {
    input.Click(kZone);
    ASSERT_TRUE(StepUntil([] { return bool(Find("Lodging_Casket/Window")); }, 3));
    const Ref<qvZoomBase> zoom = Find<qvZoomBase>("Lodging_Casket/Window");
    ASSERT_TRUE(StepUntil([&] { return zoom->P1() != Vec3(0); }, 1));
    EXPECT_TRUE(Near(zoom->Owner().Position(), Vec3(kZone, 0), 2)) << "out of the tapped zone";
    ASSERT_TRUE(StepUntil([] { return Current() == "Lodging_Casket" && !Locked(); }, 3));
    EXPECT_TRUE(Near(zoom->Owner().LocalScale(), {1, 1, 1}, 0.001f));

    const Ref<Cursor> back = Find<ClickableObject>("Lodging_Casket/Back")->OverCursor();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CursorName(), "Back") << "the room around the window is the way back";
    // Outside the window, which spans x 320..960 and y 180..620, so the tap falls on the room
    // around it.
    input.Click({80, 650});
    Vec3 last = zoom->Owner().Position();
    // The reference turns false once the component is gone, which ends the loop. The position is
    // read before each step, so the last value comes from the final frame in which the window
    // lived.
    while (zoom) {
        last = zoom->Owner().Position();
        Step();
        ASSERT_LT(Time::UnscaledNow(), 60);
    }
    EXPECT_TRUE(Near(last, Vec3(kZone, 0), 2)) << "back into the zone";
    EXPECT_TRUE(StepUntil([] { return Current() == "Lodging" && !Locked(); }, 3));
}

// Both objects are listed in DisableWhileFade, but Key starts active and Lid inactive. Only Key
// may come back after the opening, so a plain switching-on of the whole list would fail here.
TEST_F(qvZoomTest, ObjectsHiddenWhileItOpensComeBackAndAllHideWhenItCloses) {
    WriteCloseUp("Lodging_Casket", R"({"qvZoomNew": {"DisableWhileFade": ["Key", "Lid"]},
        "children": {"Key": {}, "Lid": {"active": false}}})");
    Open("Lodging_Casket");
    const Ref<SceneObject> key = Find("Lodging_Casket/Window/Key");
    const Ref<SceneObject> lid = Find("Lodging_Casket/Window/Lid");
    Step();
    EXPECT_FALSE(key->IsActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(key->IsActiveSelf());
    EXPECT_FALSE(lid->IsActiveSelf()) << "what was hidden before stays hidden";
    // No step follows before the checks, so the instant close has to hide both objects within the
    // call.
    GameManager::Instance()->CloseZoom("Lodging_Casket", /*instant=*/true);
    EXPECT_FALSE(key->IsActiveSelf());
    EXPECT_FALSE(lid->IsActiveSelf());
}

TEST_F(qvZoomTest, WithoutTheFlightItOpensAtOnceAndLetsTheUnloadGoAFrameAfterTheClose) {
    WriteCloseUp("Lodging_Casket", R"({"qvZoomNew": {"FadeEnabled": false}})");
    const Ref<qvZoomBase> zoom = Open("Lodging_Casket");
    Step();
    EXPECT_TRUE(Near(zoom->Owner().LocalScale(), {1, 1, 1}, 0.001f));
    EXPECT_FALSE(Locked());
    input.Click(kSeal);
    EXPECT_TRUE(Loaded("Lodging_Casket")) << "held for one frame";
    EXPECT_TRUE(StepUntil([] { return !Loaded("Lodging_Casket"); }, 1));
    EXPECT_FALSE(Locked());
}

// Ends the window from outside in two ways: a forced unload while it opens, and the destruction of
// its root after a close. A lock released only at a flight's normal end would stay on in the first
// case.
TEST_F(qvZoomTest, AWindowThatGoesInMidFlightLeavesNoLockAndNoHeldUnload) {
    WriteCloseUp("Lodging_Casket");
    Open("Lodging_Casket");
    Step(2);
    // Makes sure that the flight is still under way, as the forced unload would otherwise not meet
    // the case.
    ASSERT_TRUE(Locked());
    GameScenesManager::Instance()->UnloadByName("Lodging_Casket", /*force=*/true);
    EXPECT_TRUE(StepUntil([] { return !Loaded("Lodging_Casket"); }, 1));
    EXPECT_FALSE(Locked()) << "opening";

    Open("Lodging_Casket");
    StepSeconds(1);
    GameManager::Instance()->CloseZoom("Lodging_Casket", /*instant=*/true);
    Step(2);
    Destroy(Find("Lodging_Casket"));
    EXPECT_TRUE(StepUntil([] { return !Loaded("Lodging_Casket"); }, 1));
    Step(3);
    EXPECT_FALSE(Locked()) << "closing";
    EXPECT_TRUE(Open("Lodging_Casket")) << "nothing is left waiting in the scene loader";
}

TEST_F(qvZoomTest, AWindowHeldBackForItsLevelMenuOpensOnceTheMenuHasLoaded) {
    WriteCloseUp("Lodging_Casket");
    WriteScene("Menu_Lodging", R"({"RootObject": {"sceneType": "Interface"}})");
    const Ref<qvZoomBase> zoom = Open("Lodging_Casket");
    // The menu's loading is announced by hand and the menu itself loaded later, which opens a gap
    // in which the window has to wait.
    zoom->OnPanelStartLoading("Menu_Lodging");
    // Longer than the opening flight takes, so a window that is merely late is not mistaken for
    // one held back.
    StepSeconds(1);
    EXPECT_FALSE(zoom->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(Locked()) << "a window held back locks nothing";
    GameScenesManager::Instance()->LoadPanel("Menu_Lodging");
    ASSERT_TRUE(StepUntil([&] { return zoom->Owner().IsActiveInHierarchy(); }, 2));
    StepSeconds(1);
    EXPECT_TRUE(Near(zoom->Owner().LocalScale(), {1, 1, 1}, 0.001f)) << "open at full scale";
    EXPECT_TRUE(Near(zoom->Owner().LocalPosition(), {640, 400, 0}, 0.01f));
    EXPECT_FALSE(Locked());
}

TEST_F(qvZoomTest, ASpriteCameraIsCutWhereTheWindowPassesTheScreensEdge) {
    // The window's data names no camera. What ties the two together in this scene is the Zoom
    // layer, which the window is on and the camera draws.
    LoadScene(R"({"children": {
        "Camera": {"layer": "Zoom", "Camera": {"CullingMask": "Zoom"}, "SpriteCamera": {}},
        "Window": {"layer": "Zoom", "position": [-50, 100],
                   "qvZoom": {"ZoomRect": "Rect", "FadeEnabled": false, "gfxAdjustScaleFactor": [0.9, 1]},
                   "children": {"Rect": {"position": [300, 0], "BoxCollider2D": {"Size": [400, 200]}}}}}})",
              "Zoom_Edge");
    Step(2);
    const Ref<qvZoom> zoom = Find<qvZoom>("Zoom_Edge/Window");
    ASSERT_TRUE(zoom->MyViewCamera);
    // The window's scale is 0.9 across: the rectangle spans x 40..400 of the 1280 x 720 picture.
    zoom->SetupZoomViewRect(false);
    // The rectangle's centre lies at -50 + 300 * 0.9 = 220 and its half width is 200 * 0.9 = 180,
    // which puts the left edge at 40 and makes it 360 wide.
    const Rect view = zoom->MyViewCamera->Viewport();
    EXPECT_NEAR(view.x, 40.0f / 1280, 1e-5f);
    EXPECT_NEAR(view.width, 400.0f / 1280 * 0.9f, 1e-5f);
    // The factor must count once, however often the rectangle is set up; applied twice it would
    // give 0.81.
    EXPECT_NEAR(zoom->Owner().LocalScale().x, 0.9f, 1e-5f);

    // Moves the rectangle's centre to -250 + 270 = 20 and so its left edge to 20 - 180 = -160,
    // beyond the screen.
    zoom->Owner().SetPosition({-250, 100, 0});
    zoom->SetupZoomViewRect(false);
    EXPECT_NEAR(zoom->MyViewCamera->Owner().Position().x, 0, 1e-4f);
    // Now from x -160: the camera sits at 0, and the 160 units left of the screen are cut from the view.
    EXPECT_NEAR(zoom->MyViewCamera->Viewport().width, (400.0f - 160) / 1280 * 0.9f, 1e-5f)
        << "the part left of the screen is cut";
}

TEST_F(qvZoomTest, AMissingRectangleIsReportedAndTheWindowStillOpens) {
    // Has to be announced before the scene loads, since the window reports the error while it
    // starts.
    ExpectError("qvZoom: ZoomRect not selected in scene Zoom_Bare!", 1);
    LoadScene(R"({"children": {
        "Camera": {"layer": "Zoom", "Camera": {"CullingMask": "Zoom"}},
        "Window": {"layer": "Zoom", "qvZoomNew": {"FadeEnabled": false}}}})",
              "Zoom_Bare");
    Step(2);
    EXPECT_FALSE(Locked());
}

} // namespace
