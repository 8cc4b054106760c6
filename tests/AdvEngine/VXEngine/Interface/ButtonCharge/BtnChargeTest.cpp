/*
 * Checks a button that must recharge after use: it goes from Enable through Click, one frame of
 * Disable and Charge back to Enable, and keeps its place in that cycle through variables saved in
 * the profile. Start prepares the animator resource and the profiles, and has to run before
 * anything is saved or loaded. The scene comes next, since the button restores itself while
 * loading. Open also waits for the interface to be free, which a press needs, while Load returns
 * before any frame is stepped.
 */
#include "AdvEngine/VXEngine/Interface/ButtonCharge/BtnCharge.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"
#include "Engine/Motion/Animator.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace VX;

namespace {

using State = BtnCharge::ButtonChargeStates;

// The doll's rectangle has no offset, so it lies at the middle of the screen, where the presses
// are aimed.
constexpr Vec2 kDoll{640, 360};

/// One idle clip per variant, two charge clips that share the progress, one click clip.
constexpr std::string_view kAnimator = R"({"$type": "AnimatorController", "Layers": [{"States": [
    {"Name": "Idle1", "Clip": {"$type": "AnimationClip", "$name": "Idle1", "Length": 0.2}},
    {"Name": "Idle2", "Clip": {"$type": "AnimationClip", "$name": "Idle2", "Length": 0.2}},
    {"Name": "Idle3", "Clip": {"$type": "AnimationClip", "$name": "Idle3", "Length": 0.2}},
    {"Name": "Idle4", "Clip": {"$type": "AnimationClip", "$name": "Idle4", "Length": 0.2}},
    {"Name": "ChargeA", "Clip": {"$type": "AnimationClip", "$name": "ChargeA", "Length": 1}},
    {"Name": "ChargeB", "Clip": {"$type": "AnimationClip", "$name": "ChargeB", "Length": 1}},
    {"Name": "Click", "Clip": {"$type": "AnimationClip", "$name": "Click", "Length": 0.5}}]}]})";

/// The doll button; the twin animator idles along, with fewer variants than the main one.
constexpr std::string_view kScene = R"({"Canvas": {}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "Doll": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {},
             "Animator": {"Controller": "DollAnimator"},
             "BtnCharge": {"ChargeTimeInSeconds": 120, "animController": [
                 {"controller": ".",
                  "IdleAnimations": [{"Animations": "DollAnimator#Idle1"}, {"Animations": "DollAnimator#Idle2"},
                                     {"Animations": "DollAnimator#Idle3"}, {"Animations": "DollAnimator#Idle4"}],
                  "ChargeAnimations": ["DollAnimator#ChargeA", "DollAnimator#ChargeB"],
                  "ClickAnimations": "DollAnimator#Click"},
                 {"controller": "Twin", "IdleAnimations": [{"Animations": "DollAnimator#Idle1"}]}]},
             "children": {"Twin": {"Animator": {"Controller": "DollAnimator"}}}}}})";

class ChargeButton : public ProfileFixture {
protected:
    // The animator resource is written on the first start only, and a relaunch reads the same one.
    // A failed ASSERT here leaves this helper, not the test that called it.
    void Start(bool relaunch = false) {
        if (!relaunch) WriteResource("DollAnimator.json", kAnimator);
        ASSERT_EQ(StartProfiles(relaunch), 1);
        vxApplication::Instance();
    }
    /// The button restores its state as its scene loads.
    Ref<BtnCharge> Load() {
        LoadScene(kScene, "Hud");
        return Find<BtnCharge>("Hud/Doll");
    }
    Ref<BtnCharge> Open() {
        const Ref<BtnCharge> doll = Load();
        StepUntil([] { return InteractionLocker::Enabled(); }, 1);
        return doll;
    }
    // The key is made of the object's name and a suffix, filed under the scene's name. Loading the
    // scene under a name other than Hud, or renaming Doll, would make the saved state unreachable.
    static int32_t SavedState() { return Profile::LoadLocalVar<int32_t>("Doll_BtnChargeState", "Hud"); }
    // Both charge clips get the same progress, each under its own key such as
    // DollChargeA_ChargeFrame, because they show one and the same charge.
    static void SaveState(int32_t state, float progress = 0) {
        Profile::SaveLocalVar("Doll_BtnChargeState", state, "Hud");
        for (const char* clip : {"ChargeA", "ChargeB"}) {
            Profile::SaveLocalVar(fmt::format("Doll{}_ChargeFrame", clip), progress, "Hud");
        }
    }
    InputDriver input{[this] { Step(); }};
};

TEST_F(ChargeButton, APressSpendsTheChargeAndTheRechargeResumesAfterARelaunch) {
    Start();
    Ref<BtnCharge> doll = Open();
    ASSERT_EQ(doll->CurrentState, State::Enable);
    input.Click(kDoll);
    EXPECT_EQ(doll->CurrentState, State::Click);
    // The click clip lasts 0.5 s, so 0.7 s covers it and the frame of Disable after it.
    StepSeconds(0.7);
    EXPECT_EQ(doll->CurrentState, State::Charge) << "after the click clip, one frame of Disable";
    input.Click(kDoll);
    EXPECT_EQ(doll->CurrentState, State::Charge) << "a charging button takes no press";
    StepSeconds(60);

    Start(/*relaunch=*/true);
    doll = Open();
    EXPECT_EQ(doll->CurrentState, State::Charge);
    // About 60 of the 120 s were charged before the relaunch. 55 more make 115, still short, and
    // the next 10 pass the limit.
    StepSeconds(55);
    EXPECT_EQ(doll->CurrentState, State::Charge) << "half was charged before the quit";
    StepSeconds(10);
    EXPECT_EQ(doll->CurrentState, State::Enable);
}

TEST_F(ChargeButton, RestoredProgressShortensTheChargeOnceHoweverManyClipsShowIt) {
    Start();
    // Must be written before Open, because the button reads its saved state only as the scene
    // loads.
    SaveState(static_cast<int32_t>(State::Charge), 0.25f);
    const Ref<BtnCharge> doll = Open();
    EXPECT_EQ(doll->CurrentState, State::Charge);
    EXPECT_NEAR(doll->animController[0].controller->CurrentState(0).normalizedTime, 0.25f, 0.02f);
    // A saved quarter leaves 90 s to go, so 85 s is too early and 93 s is enough. Were the
    // progress taken off once per clip, only 60 s would remain and the button would already be
    // ready here.
    StepSeconds(85);
    EXPECT_EQ(doll->CurrentState, State::Charge) << "a quarter of 120 s was charged, not half";
    StepSeconds(8);
    EXPECT_EQ(doll->CurrentState, State::Enable);
}

TEST_F(ChargeButton, ASavedStateIsRestoredAndANumberThatIsNoStateStartsAfresh) {
    struct Case {
        int32_t saved;
        State restored;
        // The number stored after loading. It can differ from the one read: 4 is replaced by 1,
        // and 7 or -2 by 3, so the next load finds a proper state.
        int32_t savedAfter;
    };
    // A saved Click was an interrupted use: spent.
    const Case cases[] = {{0, State::Enable, 3},  {1, State::Disable, 1}, {3, State::Enable, 3},
                          {4, State::Disable, 1}, {7, State::Enable, 3},  {-2, State::Enable, 3}};
    Start();
    for (const Case& c : cases) {
        SaveState(c.saved);
        // Load and not Open, because stepping frames would move the button on: Disable lasts a
        // single frame before the charge begins.
        const Ref<BtnCharge> doll = Load();
        EXPECT_EQ(doll->CurrentState, c.restored) << c.saved;
        EXPECT_EQ(SavedState(), c.savedAfter) << c.saved;
        // The old scene has to go before the next case, so that the lookup by path finds the new
        // doll and not this one.
        DestroyNow(Find("Hud"));
        Step();
    }
}

TEST_F(ChargeButton, TheTwinIdlesOnlyWithVariantsItHas) {
    Start();
    const Ref<BtnCharge> doll = Open();
    // Idles reselect every 0.2 s; after ordinary variants the draw runs over four candidates, past the twin's one.
    for (int i = 0; i < 60; ++i) {
        // Longer than an idle clip's 0.2 s, so at least one new choice falls into every pass.
        // Sixty passes make 15 s of idling.
        StepSeconds(0.25);
        ASSERT_FALSE(doll->CurrentIdleAnimations.empty());
        ASSERT_LE(doll->CurrentIdleAnimations.size(), 2u);
        // The main animator's idle comes first. The twin's is added only when the draw falls on an
        // index the twin has, which with its single variant can only be its element 0; otherwise
        // the list holds one entry.
        if (doll->CurrentIdleAnimations.size() == 2) {
            EXPECT_EQ(doll->CurrentIdleAnimations[1], &doll->animController[1].IdleAnimations[0]);
        }
    }
}

} // namespace
