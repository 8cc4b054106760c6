/*
 * Loads panels with modal canvases over a plain level and checks which canvas takes input, as seen
 * in the Interactable flag of its group. The scenes differ in sorting order: Dialog and Alert
 * share 5, Popup has 3 and Hint 2. Enabling, disabling or unloading a modal shifts the input to
 * whichever canvas is then in front.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/ModalCanvas.h"
#include "Engine/UI/Canvas.h"

using namespace Engine;
using namespace VX;
using Engine::UI::CanvasGroup;

namespace {

constexpr std::string_view kPlainCanvas = R"({"Canvas": {"Canvas": {}, "CanvasGroup": {}}})";

// Doubled braces are literal ones for fmt, so an order of 5 ends in "ModalCanvas":
// {"SortingOrder": 5}.
std::string ModalCanvasScene(int order) {
    return fmt::format(
        R"({{"Canvas": {{"Canvas": {{}}, "CanvasGroup": {{}}, "ModalCanvas": {{"SortingOrder": {}}}}}}})", order);
}

class Modality : public SceneTest {
protected:
    // The scenes are written before any test calls Start, and a test may write one of them again
    // beforehand to replace it.
    Modality() {
        WriteRootScene("Hall", "{}", kPlainCanvas);
        WriteRootScene("Dialog", R"({"sceneType": "Interface"})", ModalCanvasScene(5));
        WriteRootScene("Alert", R"({"sceneType": "Interface"})", ModalCanvasScene(5));
        WriteRootScene("Hint", R"({"sceneType": "Interface"})", ModalCanvasScene(2));
        WriteScene("Popup", R"({"RootObject": {"sceneType": "Interface"}, "ModalScene": {"SortingOrder": 3},
                              "children": {"Canvas": {"Canvas": {}, "CanvasGroup": {}}}})");
    }

    // The scene must be loaded and have a child named Canvas with a group, since the result is
    // used without a check.
    static bool Interactive(std::string_view scene) {
        return Find<CanvasGroup>(std::string(scene) + "/Canvas")->Interactable;
    }
    static Ref<ModalCanvas> Modal(std::string_view scene) { return Find<ModalCanvas>(std::string(scene) + "/Canvas"); }
};

TEST_F(Modality, AModalCanvasTakesTheInputAFrameLaterAndGivesItBackAtOnce) {
    Start();
    LoadAndWait("Hall");
    int broadcasts = 0;
    ModalCanvas::OnEnableBroadcast.Add([&broadcasts] { ++broadcasts; });

    Manager()->LoadPanel("Dialog");
    StepUntil([] { return bool(Root("Dialog")); });
    // In the frame where the root appears the level still has its input; the modal takes over one
    // step later.
    EXPECT_TRUE(Interactive("Hall"));
    Step();
    EXPECT_FALSE(Interactive("Hall"));
    EXPECT_TRUE(Interactive("Dialog"));
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(ModalCanvas::CanvasCount(), 1);

    Modal("Dialog")->SetEnabled(false);
    EXPECT_TRUE(Interactive("Hall"));
    EXPECT_EQ(ModalCanvas::CanvasCount(), 0);
}

TEST_F(Modality, TheButtonsBehindAreLockedButThoseOfANestedCanvasAreLeftAlone) {
    // Door sits directly under the level's canvas, while Pin sits under a nested canvas of its
    // own, which the lock does not enter.
    WriteRootScene("Hall", "{}", R"({"Canvas": {"Canvas": {}, "CanvasGroup": {}, "children": {
        "Door": {"ButtonBase": {}},
        "Map": {"Canvas": {}, "children": {"Pin": {"ButtonBase": {}}}}}}})");
    Start();
    LoadAndWait("Hall");
    LoadAndWait("Dialog", SceneType::Interface);
    EXPECT_TRUE(Find<ButtonBase>("Hall/Canvas/Door")->Locked());
    EXPECT_FALSE(Find<ButtonBase>("Hall/Canvas/Map/Pin")->Locked());

    Modal("Dialog")->SetEnabled(false);
    EXPECT_FALSE(Find<ButtonBase>("Hall/Canvas/Door")->Locked());
}

TEST_F(Modality, TheHigherOrderStaysInFrontAndEqualOrdersGoToTheLater) {
    Start();
    LoadAndWait("Hall");
    LoadAndWait("Dialog", SceneType::Interface);
    int broadcasts = 0;
    ModalCanvas::OnEnableBroadcast.Add([&broadcasts] { ++broadcasts; });

    LoadAndWait("Hint", SceneType::Interface);
    Step();
    EXPECT_FALSE(Interactive("Hint")) << "behind a higher one";
    EXPECT_TRUE(Interactive("Dialog"));
    // Hint has order 2 against Dialog's 5, so it is counted but never comes to the front and
    // nothing is broadcast.
    EXPECT_EQ(broadcasts, 0);
    EXPECT_EQ(ModalCanvas::CanvasCount(), 2);

    LoadAndWait("Alert", SceneType::Interface);
    Step();
    EXPECT_TRUE(Interactive("Alert"));
    EXPECT_FALSE(Interactive("Dialog"));

    // Dialog (5) and Hint (2) remain, so the input goes to Dialog and the level stays blocked.
    Modal("Alert")->SetEnabled(false);
    EXPECT_TRUE(Interactive("Dialog")) << "the next one in front takes over";
    EXPECT_FALSE(Interactive("Hall"));
}

TEST_F(Modality, AModalSceneKeepsOnlyItsFirstCanvasUsableWhileItLives) {
    Start();
    LoadAndWait("Hall");
    // The modal component is on the root here and its canvas has none, so the scene itself must
    // claim the input for that canvas.
    LoadAndWait("Popup", SceneType::Interface);
    Step();
    EXPECT_FALSE(Interactive("Hall"));
    EXPECT_TRUE(Interactive("Popup"));
    EXPECT_TRUE(Root("Popup")->Modal());

    Manager()->UnloadByName("Popup", /*force=*/true);
    StepUntil([] { return !Root("Popup"); });
    EXPECT_TRUE(Interactive("Hall"));
}

} // namespace
