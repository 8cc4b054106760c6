/*
 * Checks the camera filters that blur, darken or brighten a scene, and the locks they hold while
 * they change. A BlurEffect ramps the filter on its camera and keeps the buttons off through the
 * SharedInteractionComponent until the ramp ends. BlurQualitySelect puts a blurring camera between
 * a panel and the scenes below it, on a layer reserved for it. The tests load small scenes, step
 * through the ramps and check that filters, layers and locks are given back at the end.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/BlackScreenEffect.h"
#include "AdvEngine/VXEngine/Effects/BlurEffect.h"
#include "AdvEngine/VXEngine/Effects/BlurQualitySelect.h"
#include "AdvEngine/VXEngine/Effects/BrightnessEffect.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Effects/FadeinObject.h"
#include "AdvEngine/VXEngine/Effects/SharedInteractionComponent.h"
#include "AdvEngine/VXEngine/Effects/vxEffectComponents.h"
#include "AdvEngine/VXEngine/Interface/Options/BrightnessSelector.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Layers.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Graphics/Quality.h"
#include "Engine/UI/Button.h"

using namespace VX;

namespace {

// A panel: its camera blurs while the blur ramps, and its two buttons share one lock; the second is off already.
constexpr std::string_view kPanel = R"({"RootObject": {"sceneType": "Interface"}, "children": {
    "Buttons": {"SharedInteractionComponent": {}, "Button": {}, "Button#2": {"Interactable": false}},
    "Camera": {"Camera": {"Depth": 4}, "BlurFilter": {"enabled": false}, "BlurEffect": {}}}})";

// The lookups expect the panel scene to be loaded as "Panel", and search again on each call.
class ScreenFilters : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Answers one entry per button in the order of the components, so that the button that was off
    // from the start can be told from the one the lock switched off.
    static std::vector<bool> Interactable(std::string_view path) {
        std::vector<bool> states;
        for (const Ref<UI::Button> button : Find(path)->GetComponents<UI::Button>()) {
            states.push_back(button->IsInteractable());
        }
        return states;
    }
    static Ref<BlurFilter> Filter() { return Find<BlurFilter>("Panel/Camera"); }
    static Ref<BlurEffect> Blur() { return Find<BlurEffect>("Panel/Camera"); }

    // The second entry is false in both lists: that button is off in the scene itself, and no
    // unlocking may switch it on.
    const std::vector<bool> kLocked{false, false};
    const std::vector<bool> kFree{true, false};
};

// Lockers are told apart by object, not counted by calls. The first one locks twice and is out
// after a single release; its second release must not use up the lock of the other.
TEST_F(ScreenFilters, ASharedLockGivesBackOnlyWhatItTookWhenTheLastLockerLeaves) {
    LoadScene(kPanel, "Panel");
    // The blur would hold the same buttons while it ramps in. Switched off, it leaves the two
    // objects below as the only lockers.
    Blur()->SetEnabled(false);
    Step();
    const Ref<SharedInteractionComponent> shared = Find<SharedInteractionComponent>("Panel/Buttons");
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    shared->SetNonInteractable(first);
    shared->SetNonInteractable(first);
    EXPECT_TRUE(shared->ItIsFirstLocker());
    shared->SetNonInteractable(second);
    EXPECT_EQ(Interactable("Panel/Buttons"), kLocked);
    shared->SetInteractable(first);
    EXPECT_EQ(Interactable("Panel/Buttons"), kLocked) << "one locker is left";
    shared->SetInteractable(first);
    shared->SetInteractable(second);
    EXPECT_TRUE(shared->IsLastLocker());
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree) << "the button that was off stays off";
}

// The ramp up to size 2 at four a second takes half a second: after 0.4 seconds the size is about
// 1.6, and the rest fits in the 0.2 allowed. The way back takes as long, and the filter is
// switched off once the size is 0.
TEST_F(ScreenFilters, TheBlurRampsInAndOutWithTheButtonsHeldMeanwhile) {
    LoadScene(kPanel, "Panel");
    EXPECT_TRUE(Filter()->IsEnabled());
    EXPECT_FALSE(Blur()->IsComplete());
    EXPECT_EQ(Interactable("Panel/Buttons"), kLocked);
    // Two of size at four a second.
    StepSeconds(0.4);
    EXPECT_FALSE(Blur()->IsComplete());
    StepUntil([] { return Blur()->IsComplete(); }, 0.2);
    EXPECT_EQ(Filter()->Size, 2);
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree);

    // Asking for the state it is already in starts no new ramp, so the buttons stay free.
    Blur()->EnableBlur(true);
    EXPECT_TRUE(Blur()->IsComplete()) << "already on";
    Blur()->EnableBlur(false);
    EXPECT_EQ(Interactable("Panel/Buttons"), kLocked);
    StepUntil([] { return Blur()->IsComplete(); }, 0.6);
    EXPECT_FALSE(Filter()->IsEnabled());
    EXPECT_EQ(Filter()->Size, 0);
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree);
}

// Cuts the ramp short in two ways. Turned round after 0.2 seconds, it goes back from a size of
// about 0.8; with its object switched off, it gets no more frames and must finish on the spot.
TEST_F(ScreenFilters, ABlurCutShortByATurnOrByItsObjectStillGivesTheButtonsBack) {
    LoadScene(kPanel, "Panel");
    StepSeconds(0.2);
    Blur()->EnableBlur(false);
    StepUntil([] { return Blur()->IsComplete(); }, 1);
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree);

    Blur()->EnableBlur(true);
    StepSeconds(0.2);
    ASSERT_FALSE(Blur()->IsComplete());
    ASSERT_EQ(Interactable("Panel/Buttons"), kLocked);
    Find("Panel/Camera")->SetActive(false);
    EXPECT_TRUE(Blur()->IsComplete());
    // The size was about 0.8 when the object was switched off, so it has been set to its end value
    // at once.
    EXPECT_EQ(Filter()->Size, 2) << "left at its blurred size";
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree);
    // A second more shows that nothing of the cut ramp takes the lock again later.
    StepSeconds(1);
    EXPECT_EQ(Interactable("Panel/Buttons"), kFree);
}

// The unload effect switches off the components it lists and ends only when those that ramp have
// finished. The plain Camera in the list has no ramp and does not hold it up.
TEST_F(ScreenFilters, AFadedUnloadSwitchesTheFiltersOffAndWaitsForThem) {
    LoadScene(R"({"RootObject": {}, "children": {
        "Camera": {"Camera": {}, "BrightnessFilter": {"enabled": false}, "BlackScreenEffect": {},
                   "BlurFilter": {"enabled": false}, "BlurEffect": {}},
        "Unload": {"vxEffectComponents": {"ComponentsWaitsDisable": ["../Camera:BlackScreenEffect",
                                                                    "../Camera:BlurEffect", "../Camera:Camera"]}}}})",
              "Level");
    const Ref<BrightnessFilter> brightness = Find<BrightnessFilter>("Level/Camera");
    EXPECT_FALSE(brightness->FollowShared);
    // Down by one a second to 0.7, the shared value with it.
    StepSeconds(0.15);
    // One less 0.15 is 0.85. The tolerance of 0.04 is just over one frame, which moves the value
    // by about 0.033.
    EXPECT_NEAR(brightness->Value, 0.85f, 0.04f);
    EXPECT_EQ(BrightnessFilter::Shared(), brightness->Value);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(brightness->Value, 0.7f);
    ASSERT_TRUE(Find<BlackScreenEffect>("Level/Camera")->IsComplete());

    const Ref<vxEffectComponents> unload = Find<vxEffectComponents>("Level/Unload");
    EXPECT_TRUE(std::ranges::count(vxEffectComponents::List(), unload));
    unload->StartEffect();
    bool done = false;
    unload->WaitForAnimation([&done] { done = true; });
    // The brightness needs 0.3 seconds to climb from 0.7 to 1 and the blur half a second to fall
    // from 2 to 0, so neither is done after 0.2. The slower blur decides when the wait ends.
    StepSeconds(0.2);
    EXPECT_FALSE(done);
    StepUntil([&done] { return done; }, 0.6);
    EXPECT_FALSE(brightness->IsEnabled());
    // The shared value outlives this filter and is back at 1, so the darkening does not carry
    // over.
    EXPECT_EQ(BrightnessFilter::Shared(), 1);
    EXPECT_FALSE(Find<BlurFilter>("Level/Camera")->IsEnabled());
}

// The quality level is the index into the list of templates: level 1 takes the second of two, and
// level 2 is past the end and gives an error and no backdrop. The level has to be set before the
// scene is loaded.
TEST_F(ScreenFilters, ABackdropGoesBetweenTheScenesBelowAndThePanelOnAReservedLayer) {
    Quality::SetLevel(1);
    WriteResource("Backdrop.json", R"({"Camera": {"Clear": "Nothing"}, "children": {"Veil": {}}})");
    constexpr std::string_view kBlurredPanel = R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Camera": {"Camera": {"Depth": 0}}, "Lower": {"Camera": {"Depth": 1}},
        "Blur": {"BlurQualitySelect": {"BlurCameraPrefabs": ["@Backdrop", "@Backdrop"]}}}})";
    LoadScene(kBlurredPanel, "Panel");
    Step(2);
    // Both cameras of the panel move up by two, from 0 and 1 to 2 and 3, which keeps their order
    // and leaves depth 1 for the backdrop just below them.
    EXPECT_EQ(Find<Camera>("Panel/Camera")->Depth(), 2);
    EXPECT_EQ(Find<Camera>("Panel/Lower")->Depth(), 3);
    const Ref<Camera> backdrop = Find<Camera>("Panel/Blur/Backdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->Depth(), 1);
    const int blur1 = Layers::Index("Blur1");
    // The children of the backdrop get the layer too. Its camera draws that layer alone, so a
    // child left on another one would not be seen.
    EXPECT_EQ(Find("Panel/Blur/Backdrop/Veil")->Layer(), blur1);
    EXPECT_EQ(backdrop->CullingMask(), LayerMask::Of(blur1));

    // Three more: two take the other layers, the fourth keeps its template's.
    for (const std::string_view name : {"Second", "Third", "Fourth"}) {
        LoadScene(kBlurredPanel, name);
        Step(2);
    }
    EXPECT_EQ(Find("Third/Blur/Backdrop")->Layer(), Layers::Index("Blur3"));
    // With no reserved layer left, the backdrop is still made, but it keeps layer 0 and a camera
    // that draws everything.
    EXPECT_EQ(Find("Fourth/Blur/Backdrop")->Layer(), 0);
    EXPECT_EQ(Find<Camera>("Fourth/Blur/Backdrop")->CullingMask(), LayerMask::All());

    // The first one's layer is free again once it is gone.
    Destroy(Find("Panel"));
    Step();
    LoadScene(kBlurredPanel, "Fifth");
    Step(2);
    EXPECT_EQ(Find("Fifth/Blur/Backdrop")->Layer(), blur1);

    Quality::SetLevel(2);
    // Announced before the load, as the error comes while the scene starts.
    ExpectError("BlurQualitySelect:: quality >= BlurCameraPrefabs.Count!");
    LoadScene(kBlurredPanel, "TooHigh");
    Step(2);
    EXPECT_FALSE(Find("TooHigh/Blur/Backdrop"));
}

// Uses the template that the game's own panels name. The backdrop ends up at depth 11, above the
// panel's original 10, since the panel's cameras are moved up to make room.
TEST_F(ScreenFilters, TheShippedBackdropBlursAndVeilsTheSceneBehindThePanelAndGoesWithIt) {
    constexpr std::string_view kOptions = R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Camera": {"Camera": {"Depth": 10}}, "Blur": {"template": "Effects/BlurBehindPanel"}}})";
    LoadScene(kOptions, "Options");
    Step(2);
    const Ref<BlurEffect> blur = FindComponent<BlurEffect>();
    ASSERT_TRUE(blur) << "the highest level blurs";
    EXPECT_FALSE(blur->IsComplete());
    StepUntil([&blur] { return blur->IsComplete(); }, 1);
    EXPECT_EQ(blur->Owner().GetComponent<Camera>()->Depth(), 11);
    EXPECT_EQ(blur->Owner().GetComponent<BlurFilter>()->Size, 3);

    const Ref<SceneObject> backdrop = &blur->Owner();
    // Only the event is raised and the panel itself is not destroyed, so the backdrop has to go
    // because of the event.
    ScenesLoader::OnSceneStartUnload.Raise(ScenesLoader::GetLoadedScene("Options"));
    StepUntil([&backdrop] { return !backdrop; }, 1);
}

// The panel goes a frame after it starts to unload, long before its veil is clear; closed while the veil still fades
// in, or once it is dark. Either way the backdrop and its locks go with the veil.
TEST_F(ScreenFilters, AClosedPanelTakesItsBackdropAndItsLocksWithItWhenTheVeilIsClear) {
    const Ref<GameManager> session = GameManager::Instance();
    // Four frames leave the veil in the middle of its rise; sixty are two seconds, long enough for
    // it to be dark.
    for (const int framesOpen : {4, 60}) {
        SCOPED_TRACE(framesOpen);
        const Ref<SceneObject> options = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
            "Camera": {"Camera": {"Depth": 10}}, "Blur": {"template": "Effects/BlurBehindPanel"}}})",
                                                   "Options");
        Step(framesOpen);
        const Ref<FadeSimple> veil = FindComponent<FadeSimple>();
        ASSERT_TRUE(veil);
        // The lock may be free only if the veil has already reached its darkest; until then it
        // must be held.
        EXPECT_TRUE(session->IsGameplayLocked() || veil->FadeInCompleted());

        ScenesLoader::OnSceneStartUnload.Raise(ScenesLoader::GetLoadedScene("Options"));
        Step();
        Destroy(options);
        // The message reads the veil's alpha, which works because it is put together only if the
        // check fails, while the veil still exists.
        EXPECT_TRUE(StepUntil([&veil] { return !veil; }, 1)) << "the backdrop stays at alpha " << veil->Alpha();
        EXPECT_FALSE(session->IsGameplayLocked());
    }
}

// The fade names an effect on its own object instead of a template. With no parts to play it ends
// almost at once, the effect is removed, and the lock taken for it is released again.
TEST_F(ScreenFilters, AFadeInObjectWithoutPartsEndsAFrameLaterAndLeavesTheButtonsAsItFoundThem) {
    LoadScene(R"({"RootObject": {}, "children": {
        "Fade": {"FadeinObject": {"FadeEffect": ".:vxEffect"}, "vxEffect": {}},
        "Buttons": {"SharedInteractionComponent": {}, "Button": {}}}})",
              "Room");
    EXPECT_TRUE(Find<vxEffect>("Room/Fade"));
    Step(3);
    EXPECT_FALSE(Find<vxEffect>("Room/Fade"));
    EXPECT_EQ(Interactable("Room/Buttons"), std::vector{true});
    EXPECT_TRUE(Find<SharedInteractionComponent>("Room/Buttons")->IsLastLocker());
}

// The default is applied one frame after the start, so the first step still shows the filter
// untouched. A value chosen by the player does not wait for a frame and replaces the default of
// 0.1 inside the call.
TEST_F(ScreenFilters, BrightnessTakesTheDefaultUntilThePlayerHasChosen) {
    LoadScene(R"({"children": {"Camera": {"Camera": {}, "ColorAdjustFilter": {},
        "BrightnessEffect": {"DefaultBrightness": 0.1}}}})");
    Step();
    const Ref<ColorAdjustFilter> filter = Find<ColorAdjustFilter>("Test/Camera");
    EXPECT_EQ(filter->Offset, 0) << "a frame after its start";
    Step();
    EXPECT_FLOAT_EQ(filter->Offset, 0.1f);
    BrightnessSelector::OnBrightnessValueChanged.Raise(-0.2f);
    EXPECT_FLOAT_EQ(filter->Offset, -0.2f) << "the option reaches the filter at once";
}

} // namespace
