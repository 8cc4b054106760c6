/*
 * Exercises pinch zoom from zoom steps to camera, then the camera's aspect scale and ZoomDisabler.
 * ZoomableObject changes the object's scale within its limits, the zoomable screen reports the
 * step, the movable screen keeps the pan inside the picture, and vxCamera takes over the zoom and
 * half the pan. The session's own pinch object does not move toward the zoom centre, while one
 * placed in a scene shifts to keep that centre fixed. Positions refer to a 1280 by 720 picture
 * centred on 640, 360.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Gfx/vxCamera.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomDisabler.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

using namespace VX;

namespace {

// A level's camera: its vxCamera has the session build the pinch-zoom object.
constexpr std::string_view kLevel = R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}, "vxCamera": {}}}})";

// Loads a level and takes the pinch object from the session, as the scene itself has none. Zoom
// steps are kept in steps as current and previous scale, newest last.
class PinchZoomTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(kLevel, "Gate_Yard");
        Step(2); // The screen takes its bounds a frame after its first.
        pinch = GameManager::Instance()->GetPinchZoom();
        ASSERT_TRUE(pinch);
        zoomable = pinch->Owner().GetComponent<ZoomableObject>();
        camera = Find<vxCamera>("Gate_Yard/Camera");
        pinch->MyZoomableScreen->OnZoomScreen.Add(
            [this](auto, float current, float previous, Vec2) { steps.emplace_back(current, previous); });
    }

    Vec3 Position() const { return pinch->Owner().Position(); }
    /// Where it was made, give or take the rounding of the collider's bounds.
    void ExpectCentred() const {
        EXPECT_NEAR(Position().x, 640, 1e-3);
        EXPECT_NEAR(Position().y, 360, 1e-3);
        EXPECT_NEAR(camera->Translate.x, 0, 1e-3);
        EXPECT_NEAR(camera->Translate.y, 0, 1e-3);
    }

    Ref<ZoomParentNew> pinch;
    Ref<ZoomableObject> zoomable;
    Ref<vxCamera> camera;
    std::vector<std::pair<float, float>> steps;
};

TEST_F(PinchZoomTest, TheSessionsPinchObjectLosesToEveryOtherTargetAndStaysOnThePicture) {
    const Ref<DragableObject> dragable = pinch->Owner().GetComponent<DragableObject>();
    EXPECT_TRUE(dragable->DontCheckHit());
    EXPECT_EQ(dragable->Priority(), -1000);
    EXPECT_FALSE(dragable->ReturnBack);
    EXPECT_TRUE(pinch->MyMovableScreen->IsInitialized());
    EXPECT_EQ(camera->PinchZoomParent, pinch);

    // At zoom 1 the only place that covers the picture is the first one.
    pinch->Owner().SetPosition({700, 300, 0});
    pinch->MyMovableScreen->CheckBounds();
    EXPECT_EQ(Position(), Vec3(640, 360, 0));
}

TEST_F(PinchZoomTest, ZoomStepsReachTheCamerasAndAreClamped) {
    // ZoomOut raises the scale here and ZoomIn lowers it. An amount of 100 adds 0.3, so a unit
    // counts 0.003.
    zoomable->ZoomOut(100, {640, 360}, {640, 360});
    EXPECT_NEAR(camera->PinchZoom, 1.3f, 1e-5);
    EXPECT_NEAR(camera->ScaleSummary.x, 1.3f * camera->Scale.x, 1e-5);
    // 1000 would add 3 and give 4.3, so the scale stops at 2.
    zoomable->ZoomOut(1000, {900, 500}, {900, 500});
    EXPECT_EQ(pinch->Owner().LocalScale(), Vec3(2));
    EXPECT_EQ(camera->PinchZoom, 2);
    EXPECT_EQ(Position(), Vec3(640, 360, 0)) << "the session's object does not move toward the zoom centre";
    zoomable->ZoomIn(50, {640, 360}, {640, 360});
    // The clamped step is reported as well, and the next one starts from the clamped scale: 50
    // takes 2 to 1.85.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps.back().first, 1.85f, 1e-5);
    EXPECT_FLOAT_EQ(steps.back().second, 2);
}

TEST_F(PinchZoomTest, APanMadeWhileZoomedInIsUndoneWhenTheViewZoomsOut) {
    std::vector<Vec3> pans;
    pinch->MyMovableScreen->OnMoveScreenByZoom.Add(
        [&pans](Ref<MovableScreenNew> screen) { pans.push_back(screen->Owner().Position()); });
    zoomable->ZoomOut(1000, {640, 360}, {640, 360});
    // Panned as far as the doubled area allows, the camera follows by half.
    pinch->Owner().SetPosition({640 + 400, 360 - 300, 0});
    // The position was set directly and not by a drag, so the camera's handler is called by hand.
    // It halves the offset of 400, -300 to 200, -150.
    camera->MyMovableScreen_OnMoveScreen(pinch->MyMovableScreen);
    EXPECT_EQ(camera->Translate, Vec3(200, -150, 0));

    // At zoom 1.25 the area reaches an eighth of the picture past each edge: the pan is pulled back to that.
    zoomable->ZoomIn(250, {640, 360}, {640, 360});
    EXPECT_NEAR(Position().x, 640 + 0.125f * 1280, 0.01);
    EXPECT_NEAR(Position().y, 360 - 0.125f * 720, 0.01);
    EXPECT_NEAR(camera->Translate.x, 0.5f * 0.125f * 1280, 0.01);

    pinch->ResetZoom();
    EXPECT_EQ(pinch->Owner().LocalScale(), Vec3(1));
    EXPECT_EQ(Position(), Vec3(640, 360, 0));
    EXPECT_EQ(camera->Translate, Vec3(0));
    EXPECT_EQ(camera->PinchZoom, 1);
    // ZoomOut, ZoomIn and ResetZoom count one each, so a reset reports its move just as a pinch
    // does.
    ASSERT_EQ(pans.size(), 3u) << "one for each zoom step";
    EXPECT_EQ(pans.back(), Vec3(640, 360, 0));
}

TEST_F(PinchZoomTest, AFingerPansTheZoomedViewOnlyAsFarAsThePictureGoes) {
    InputDriver hand{[this] { Step(); }};
    // At zoom 1 the view cannot move at all.
    hand.Swipe({{640, 360}, {700, 330}, {760, 300}, {800, 280}});
    ExpectCentred();

    zoomable->ZoomOut(1000, {640, 360}, {640, 360});
    Step();
    hand.Swipe({{640, 360}, {700, 330}, {760, 300}, {800, 280}});
    // The finger moves 160 in x and -80 in y, but the checks ask just for more than 20 and 10,
    // leaving the exact share open.
    EXPECT_GT(Position().x, 660) << "the view follows the finger";
    EXPECT_LT(Position().y, 350);
    EXPECT_NEAR(camera->Translate.x, 0.5f * (Position().x - 640), 0.01);
    // A long swipe stops at the picture's edge: half the doubled area either way.
    hand.Swipe({{200, 600}, {600, 400}, {1000, 200}, {1200, 100}, {1270, 10}});
    // At zoom 2 the slack is (2 - 1) / 2 of 1280 by 720, that is 640 and 360; the extra hundredth
    // is for rounding.
    EXPECT_LE(Position().x, 640 + 640.0f + 0.01f);
    EXPECT_GE(Position().y, 360 - 360.0f - 0.01f);

    pinch->ResetZoom();
    ExpectCentred();
}

TEST_F(PinchZoomTest, AScreenPlacedInASceneKeepsTheZoomCentreWhereItIs) {
    LoadScene(R"({"children": {"View": {"position": [640, 360, 0],
        "BoxCollider2D": {"Size": [1280, 720]}, "DragableObject": {}, "ZoomableObject": {
            "ZoomSpeed": 0.003, "MinZoom": [1, 1, 1], "MaxZoom": [2, 2, 2]},
        "MovableScreenNew": {}, "ZoomableScreenNew": {}, "ZoomParentNew": {}}}})");
    Step(2);
    const Ref<ZoomableObject> view = Find<ZoomableObject>("Test/View");
    view->ZoomOut(1000, {900, 500}, {900, 500});
    const Vec3 position = Find("Test/View")->Position();
    // The zoom centre stays put while distances from it double: x is 900 - 520 = 380 and y is 500
    // - 280 = 220. The requested 1000 * 0.003 is clamped to the MaxZoom of 2.
    EXPECT_NEAR(position.x, 900 + 2 * (640 - 900), 0.01);
    EXPECT_NEAR(position.y, 500 + 2 * (360 - 500), 0.01);
    Find<ZoomParentNew>("Test/View")->ResetZoom();
    EXPECT_EQ(Find("Test/View")->Position(), Vec3(640, 360, 0));
}

struct AspectCase {
    Vec2i screen;
    bool limitWideScreens;
    Vec2 scale;
};

using vxCameraAspect = GameTest;

TEST_F(vxCameraAspect, TheAspectScaleFitsThePictureToTheScreen) {
    Launch();
    // On a wide screen x is the screen's aspect over 16:9: 2400 / 1080 over 16 / 9 is 1.25, which
    // the limit brings down to 1.2188516. A narrower screen shrinks both axes: 4:3 over 16:9 gives
    // 0.75.
    const AspectCase cases[] = {
        {{1920, 1080}, true, {1, 1}},
        {{1024, 768}, true, {0.75f, 0.75f}},
        {{2400, 1080}, true, {1.2188516f, 1}},
        {{2400, 1080}, false, {1.25f, 1}},
    };
    for (const AspectCase& aspect : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", aspect.screen.x, aspect.screen.y));
        Screen::SetResolution(aspect.screen, /*fullScreen=*/false);
        const Ref<SceneObject> object = SceneObject::Create("Camera");
        object->AddComponent<Camera>();
        // The object is off while vxCamera is added, so WideScreenScaleLimit is set before
        // activation and counts in the scale read below.
        object->SetActive(false);
        const Ref<vxCamera> camera = object->AddComponent<vxCamera>();
        camera->WideScreenScaleLimit = aspect.limitWideScreens;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(camera->Scale.x, aspect.scale.x);
        EXPECT_FLOAT_EQ(camera->Scale.y, aspect.scale.y);
    }
}

} // namespace

namespace {

using ZoomDisablerTest = GameTest;

TEST_F(ZoomDisablerTest, ItZoomsAPlacedViewOutAndGivesThePinchBackOnlyIfItTookIt) {
    LoadScene(R"({"children": {"View": {"position": [640, 360, 0], "scale": 2,
        "BoxCollider2D": {"Size": [1280, 720]}, "DragableObject": {}, "ZoomableObject": {
            "ZoomSpeed": 0.003, "MinZoom": [1, 1, 1], "MaxZoom": [2, 2, 2]},
        "MovableScreen": {}, "ZoomableScreen": {}, "ZoomParent": {}},
        "Disabler": {"active": false, "ZoomDisabler": {"FadeTime": 0.5}}}})");
    Step(2);
    const Ref<ZoomableObject> zoomable = Find<ZoomableObject>("Test/View");
    Find("Test/Disabler")->SetActive(true);
    // The pinch is taken away as soon as the disabler is on, before the fade has run.
    EXPECT_FALSE(zoomable->IsEnabled());
    // 0.7 seconds cover the FadeTime of 0.5, in which the scale goes from 2 to 1.
    StepSeconds(0.7);
    EXPECT_EQ(Find("Test/View")->LocalScale(), Vec3(1));
    Find("Test/Disabler")->SetActive(false);
    EXPECT_TRUE(zoomable->IsEnabled());

    // Already off before it ran: it leaves it off.
    zoomable->SetEnabled(false);
    Find("Test/Disabler")->SetActive(true);
    Find("Test/Disabler")->SetActive(false);
    EXPECT_FALSE(zoomable->IsEnabled());
}

} // namespace
