/*
 * Opens a full-screen panel with two zoomable elements and checks the buttons laid over them, the
 * zoom in and out, and the platform restriction. SetUp writes the button and marker prefabs before
 * the launch, and LoadPanel names them in the scene. Elements register with the panel's
 * UIObjectZoom, which gives each a button; a tap on it scales the panel over a short time and then
 * shows the scroll view. Resetting hides the scroll view first and then moves the panel back.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

class PanelZoom : public GameTest {
protected:
    void SetUp() override {
        // The button is stretched to its parent's edges and fully transparent, so it covers
        // whatever element it is put on without being seen.
        WriteResource("Zoom/Button.json", R"({"RectTransform": {"AnchorMin": [0, 0], "AnchorMax": [1, 1]},
            "Image": {"Color": "#ffffff00"}, "Button": {}})");
        WriteResource("Zoom/Eye.json", R"({"RectTransform": {"SizeDelta": [40, 40]}, "Image": {}})");
        Launch();
    }

    // The restriction is pasted into the scene as raw JSON, so it must be a complete object; the
    // default `{}` restricts nothing.
    Ref<UIObjectZoom> LoadPanel(std::string_view restriction = "{}") {
        LoadScene(fmt::format(R"({{"Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
            "Scroll": {{"active": false, "RectTransform": {{"SizeDelta": [1280, 720]}}, "ScrollView": {{}}}},
            "Panel": {{"RectTransform": {{"SizeDelta": [1280, 720]}},
                "UIObjectZoom": {{"Restriction": {}, "Scroll": "../Scroll", "ButtonPrefub": "@Zoom/Button",
                                  "EyeEffectPrefab": "@Zoom/Eye"}},
                "children": {{
                    "Photo": {{"RectTransform": {{"AnchoredPosition": [200, 100], "SizeDelta": [300, 200]}},
                               "Image": {{}}, "UIZoomableObject": {{}}}},
                    "Stamp": {{"RectTransform": {{"AnchoredPosition": [-400, -200], "SizeDelta": [80, 80]}},
                               "Image": {{}}, "UIZoomableObject": {{}}}}}}}}}}}})",
                              restriction));
        return Find<UIObjectZoom>("Test/Panel");
    }

    InputDriver input{[this] { Step(); }};
};

TEST_F(PanelZoom, ElementsGetOneButtonEachAndLargeOnesAMarkerAcrossReEnabling) {
    const Ref<UIObjectZoom> zoom = LoadPanel();
    ASSERT_EQ(zoom->ZoomableObjects.size(), 2u);
    EXPECT_EQ(Find("Test/Panel/Photo")->ChildCount(), 2) << "a button and a marker";
    // The Photo measures 300 by 200 and gets a marker, the Stamp at 80 by 80 does not.
    EXPECT_EQ(Find("Test/Panel/Stamp")->ChildCount(), 1) << "too small for a marker";

    // Switching an element off and on must neither register it twice nor add another button or
    // marker, which repeated rounds would pile up.
    for (int i = 0; i < 3; ++i) {
        Find("Test/Panel/Photo")->SetActive(false);
        Find("Test/Panel/Photo")->SetActive(true);
        Step();
    }
    EXPECT_EQ(zoom->ZoomableObjects.size(), 2u);
    EXPECT_EQ(Find("Test/Panel/Photo")->ChildCount(), 2);
}

TEST_F(PanelZoom, ATapZoomsOnTheElementOnceTheButtonIsReady) {
    const Ref<UIObjectZoom> zoom = LoadPanel();
    const Vec2 photo{640 + 200, 360 + 100};
    // The button takes taps only from its third frame on.
    input.Click(photo);
    EXPECT_FALSE(zoom->IsZoomOn());

    // The lock is static and not bound to this panel, so it has to be released again. The refused
    // click also shows that the lock holds when the button itself is ready.
    UIObjectZoom::SetZoomLocked(true);
    input.Click(photo);
    EXPECT_FALSE(zoom->IsZoomOn());
    UIObjectZoom::SetZoomLocked(false);

    input.Click(photo);
    EXPECT_TRUE(zoom->IsZoomOn());
    EXPECT_FALSE(Find("Test/Panel/Photo")->Child(1)->IsActiveSelf()) << "zoom buttons go at once";
    EXPECT_FALSE(Find("Test/Scroll")->IsActiveSelf()) << "the scroll view comes after the move";
    // 0.3 s is enough for the move to end, in this direction and on the way back.
    StepSeconds(0.3);
    // The zoom leaves z at 0, at double size as well as after the reset, so comparing with (1, 1,
    // 1) would fail.
    EXPECT_EQ(Find("Test/Panel")->LocalScale(), Vec3(2, 2, 0));
    EXPECT_TRUE(Find("Test/Scroll")->IsActiveSelf());

    zoom->ResetZoom();
    EXPECT_FALSE(Find("Test/Scroll")->IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_EQ(Find("Test/Panel")->LocalScale(), Vec3(1, 1, 0));
    EXPECT_EQ(Find("Test/Panel")->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(Find("Test/Panel/Photo")->Child(1)->IsActiveSelf());
}

TEST_F(PanelZoom, APlatformLeftOutGetsNoButtons) {
    // Inverting the otherwise empty restriction leaves out the platform that runs the test. The
    // component then disables itself, and no element is registered or given a button.
    const Ref<UIObjectZoom> zoom = LoadPanel(R"({"Invert": true})");
    Step();
    EXPECT_FALSE(zoom->IsEnabled());
    EXPECT_TRUE(zoom->ZoomableObjects.empty());
    EXPECT_EQ(Find("Test/Panel/Photo")->ChildCount(), 0);
}

} // namespace
