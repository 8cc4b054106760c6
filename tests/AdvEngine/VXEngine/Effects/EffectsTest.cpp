/*
 * Runs effects built from parts such as tweens, sprite clips, timelines, particles and fades in a
 * launched game, and checks when their wait ends and what is left behind. Most tests take a
 * vxEffect, start it if its parts need that, ask it for the end and step frames until the answer
 * comes. Others go through the objects that play effects for a scene: fades on loading and
 * unloading, and effects shown once per profile. Timings are counted at 30 frames a second, so
 * half a second is 15 frames.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

#include "AdvEngine/VXEngine/Effects/CanvasFadeBase.h"
#include "AdvEngine/VXEngine/Effects/EffectCompleted.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Effects/FadeinObject.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/LoadingFader.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Canvas.h"

using namespace VX;

namespace {

// Holds the small assets the templates below refer to by name, such as "@Darken", "Swinging" and
// "Flap". Scenes loaded without a name of their own are found under "Test/".
class Effects : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Sheet.json", R"({"$type": "SpriteSheet", "Sprites": [{"$name": "A"}, {"$name": "B"}]})");
        // Eight frames at ten a second begin at 0, 0.1 and so on up to 0.7 seconds. The last one
        // therefore appears 0.7 seconds, or 21 frames, after the start, which is why the case
        // below expects 21 or 22 frames and not 24.
        WriteResource("Flap.json", R"({"$type": "SpriteClip", "FramesPerSecond": 10, "Frames": ["Sheet#A", "Sheet#B",
            "Sheet#A", "Sheet#B", "Sheet#A", "Sheet#B", "Sheet#A", "Sheet#B"]})");
        WriteResource("Pause.json", R"({"$type": "TimelineAsset", "Duration": 0.5})");
        WriteResource("Darken.json", R"({"FadeSimple": {}})");
        // Moves the object to x 10 within half a second. The test of the door reads that 10 back
        // to tell that this clip has played.
        WriteResource("Swing.json", R"({"$type": "AnimationClip", "Length": 0.5,
            "Curves": [{"Field": "LocalPosition", "Keys": [[0, 0, 0], [0.5, 10, 0]]}]})");
        WriteResource("Swinging.json", R"({"$type": "AnimatorController",
            "Layers": [{"States": [{"Name": "Swing", "Clip": "Swing"}]}]})");
        Launch();
    }

    /// Frames from the start of the wait to its one callback; fails if the callback comes twice or never.
    int FramesToEnd(Ref<vxEffect> effect) {
        // The callback holds this counter by reference, so the end is counted here however many
        // times it comes.
        int calls = 0;
        effect->WaitForAnimation([&calls] { ++calls; });
        EXPECT_EQ(calls, 0) << "never inside the call";
        int frames = 0;
        // Gives up after 300 frames, ten seconds. A wait that never ends then fails on the count
        // below instead of hanging the test.
        while (calls == 0 && frames < 300) {
            Step();
            ++frames;
        }
        // Leaves a further second in which a second callback would show up. These frames are not
        // part of the answer.
        StepSeconds(1);
        EXPECT_EQ(calls, 1);
        return frames;
    }
};

// One row of the table: a template and the span of frames within which its wait must end.
struct PartCase {
    std::string_view name;
    /// The effect template: a vxEffect and its parts on one object.
    std::string_view effect;
    /// Whether the parts wait for StartEffect, as a darkening does.
    bool start;
    // Both bounds are inclusive. The upper one mostly leaves a frame or more for the part to get
    // going: half a second is 15 frames, and 15 to 16 are accepted. A template with nothing to
    // wait for still needs exactly one, as the callback never comes inside the call.
    int fewestFrames;
    int mostFrames;
};

// At 30 frames a second. The darkening counts as done at its darkest, not once it has cleared again.
const PartCase kPartCases[] = {
    {"nothing", R"({"vxEffect": {}})", false, 1, 1},
    {"an animator without controller", R"({"vxEffect": {}, "Animator": {}})", false, 1, 1},
    {"an animation of half a second", R"({"vxEffect": {}, "Animator": {"Controller": "Swinging"}})", false, 15, 16},
    {"a long sound, which is never awaited", R"({"vxEffect": {}, "AudioSource": {"Clip": "sounds/ambience/Lodging"}})",
     true, 1, 1},
    {"a tween of half a second",
     R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Move", "EndValue": [100, 0, 0], "Duration": 0.5}})", false, 15,
     16},
    {"eight frames at ten a second, done on the last",
     R"({"vxEffect": {}, "SpriteRenderer": {}, "SpriteAnimator": {"Clips": ["Flap"]}})", false, 21, 22},
    {"a timeline of half a second", R"({"vxEffect": {}, "Timeline": {"Asset": "Pause"}})", false, 15, 16},
    {"a burst of particles that live half a second",
     R"({"vxEffect": {}, "ParticleSystem": {"Loop": false, "Duration": 0.1, "Rate": 0, "Burst": 4, "Lifetime": 0.5}})",
     false, 15, 17},
    {"a canvas fade that plays on start",
     R"({"vxEffect": {}, "CanvasGroup": {}, "CanvasFadeIn": {"Duration": 0.5, "PlayOnStart": true}})", false, 15, 18},
    {"a darkening of the screen", R"({"vxEffect": {"FadeSimplePrefab": "@Darken"}})", true, 10, 11},
};

// Plays each row as a copy under a parent of its own. The ASSERT lines leave the whole test, so a
// template that fails to load also ends the rows after it.
TEST_F(Effects, EachKindOfPartReportsTheEndOnceWhenItHasPlayed) {
    // Each case has a template of its own: a template, once loaded, stays as it was first read.
    for (size_t i = 0; i < std::size(kPartCases); ++i) {
        const PartCase& part = kPartCases[i];
        SCOPED_TRACE(part.name);
        WriteResource(fmt::format("Effect{}.json", i), part.effect);
        const Ref<SceneObject> parent = SceneObject::Create("Parent");
        const Ref<SceneObject> effectTemplate = Resources::Load<SceneObject>(fmt::format("Effect{}", i));
        ASSERT_TRUE(effectTemplate);
        const Ref<vxEffect> played = vxEffect::InstantiateEffect(effectTemplate->GetComponent<vxEffect>(), parent,
                                                                 /*bSetPosition=*/true, /*bWorldPositionStays=*/false);
        ASSERT_TRUE(played);
        // Started before the wait begins, so the frames counted for a darkening leave out whatever
        // the start itself has already done.
        if (part.start) played->StartEffect();
        const int frames = FramesToEnd(played);
        EXPECT_GE(frames, part.fewestFrames);
        EXPECT_LE(frames, part.mostFrames);
        // The played copy hangs under this parent and goes with it, so that no row runs beside the
        // leftovers of the one before.
        Destroy(parent);
        Step();
    }
}

// A part that has not been started counts as unfinished, not as absent. This differs from an
// effect with no parts, whose wait ends after one frame.
TEST_F(Effects, ADarkeningOrACanvasFadeThatIsNeverStartedKeepsTheWaitOpen) {
    const Ref<SceneObject> object = LoadScene(
        R"({"vxEffect": {"FadeSimplePrefab": "@Darken"}, "CanvasGroup": {}, "CanvasFadeOut": {"Duration": 0.2}})");
    const Ref<vxEffect> effect = object->GetComponent<vxEffect>();
    bool done = false;
    effect->WaitForAnimation([&done] { done = true; });
    // Ten times the length of the canvas fade, so a fade that ran unasked would have ended well
    // within it.
    StepSeconds(2);
    EXPECT_FALSE(done);
    // The wait begun before the start is the one that answers; it is not asked for again. It needs
    // both the darkening and the canvas fade to end, so the alpha is already 0 by then.
    effect->StartEffect();
    StepUntil([&done] { return done; }, 1);
    EXPECT_EQ(object->GetComponent<UI::CanvasGroup>()->Alpha, 0);
}

// Three waits run on one effect at the same time. The one without a callback raises the event, the
// two with callbacks call only those, and so the event count stays at 1.
TEST_F(Effects, WithoutACallbackTheEventIsRaisedAndAGoneObjectCallsNothing) {
    const Ref<SceneObject> object = SceneObject::Create("Plain");
    const Ref<vxEffect> effect = object->AddComponent<vxEffect>();
    int raised = 0;
    effect->OnAnimationComplete.Add([&raised] { ++raised; });
    effect->WaitForAnimation();
    std::vector<int> order;
    effect->WaitForAnimationContinues([&order] { order.push_back(1); });
    // Both waits end in the same few frames, and the callbacks must come in the order in which the
    // waits were begun.
    effect->WaitForAnimationContinues([&order] { order.push_back(2); });
    Step(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(order, (std::vector{1, 2}));

    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    const Ref<vxEffect> lost = doomed->AddComponent<vxEffect>();
    bool called = false;
    lost->WaitForAnimation([&called] { called = true; });
    // The object goes before a single frame has passed, while the wait is still open. The wait has
    // to end silently with it.
    DestroyNow(doomed);
    Step(3);
    EXPECT_FALSE(called);
    // The counter belongs to the first effect, so this shows that its event did not come a second
    // time in the later frames.
    EXPECT_EQ(raised, 1);
}

// ApplyForObject copies the effect together with its parts onto an object that already has its own
// CanvasGroup. The copied fade must drive the group of its new object, not the one it came from.
TEST_F(Effects, ACopyOnAnotherObjectKeepsItsNameAndPlaysItsOwnParts) {
    LoadScene(R"({"children": {
        "Source": {"vxEffect": {}, "CanvasGroup": {}, "CanvasFadeIn": {"Duration": 0.3}},
        "Target": {"CanvasGroup": {"Alpha": 0.5}}}})");
    const Ref<vxEffect> copy = Find<vxEffect>("Test/Source")->ApplyForObject(Find("Test/Target"));
    EXPECT_EQ(copy->Owner().Name(), "Target");
    // One fade in the list, with the source's 0.3 seconds, shows that the part came along with its
    // settings.
    ASSERT_EQ(copy->canvas_fades.size(), 1u);
    EXPECT_FLOAT_EQ(copy->canvas_fades.front()->Duration, 0.3f);
    copy->StartEffect();
    // A fade of 0.3 seconds is 9 frames; two more are allowed.
    EXPECT_LE(FramesToEnd(copy), 11);
    EXPECT_EQ(Find<UI::CanvasGroup>("Test/Target")->Alpha, 1);
    EXPECT_EQ(Find<UI::CanvasGroup>("Test/Source")->Alpha, 1) << "the source was not played";
}

// The fade takes three seconds in all: two at half pace bring the alpha from 1 to 0.5, and one at
// full pace brings it to 0.
TEST_F(Effects, ACanvasFadeWithADelayMovesAtOnceAtHalfPaceAndSwitchesItsObjectOffAtTheEnd) {
    LoadScene(R"({"children": {"Panel": {"CanvasGroup": {},
        "CanvasFadeOut": {"Duration": 2, "Delay": 1, "UnActivObоect": true, "Go": "."}}}})");
    const Ref<CanvasFadeOut> fade = Find<CanvasFadeOut>("Test/Panel");
    const Ref<UI::CanvasGroup> group = Find<UI::CanvasGroup>("Test/Panel");
    fade->StartEffect();
    // The start alone does not change the alpha; the first change comes with a frame.
    EXPECT_EQ(group->Alpha, 1);
    StepSeconds(1);
    // Half a second's progress of two: a quarter of the way.
    EXPECT_NEAR(group->Alpha, 0.75f, 0.03f);
    EXPECT_TRUE(Find("Test/Panel")->IsActiveSelf());
    // The delay is spent a step at a time, each step two frames: two seconds at half pace, then one at full.
    StepSeconds(1);
    EXPECT_NEAR(group->Alpha, 0.5f, 0.03f);
    // The rest takes one second, and the limit of 1.1 leaves about three frames to spare.
    StepUntil([&] { return !Find("Test/Panel")->IsActiveSelf(); }, 1.1);
    EXPECT_EQ(group->Alpha, 0);
    // The fade sits on the object it has switched off, and must still answer that it has finished.
    EXPECT_TRUE(fade->IsFinished());
}

// Starts the fade-out of a scene's objects by hand and watches for the one event that says all is
// done. That event must not come while the panel is still visible.
TEST_F(Effects, APanelFadesOutWithTheShippedFadeAndItsUnloadWaitsForIt) {
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Paper": {"CanvasGroup": {}, "FadeoutObject": {"FadeEffect": "@Effects/PanelFadeOut"}}}})",
              "Diary_Gate");
    Step();
    const Ref<RootObject> root = ScenesLoader::GetLoadedScene("Diary_Gate");
    ASSERT_TRUE(root);
    bool complete = false;
    LoadingFader::OnFadeoutComplete.Add([&complete] { complete = true; });
    // One object in the scene carries a FadeoutObject, so one effect is started.
    ASSERT_EQ(LoadingFader::Instance()->StartFadeoutEffectForObject(root).size(), 1u);
    // Falls in the middle of the fade: the alpha must have left 1 without having reached 0. With
    // the limit below, the fade has to end between 0.15 and 0.45 seconds after its start.
    StepSeconds(0.15);
    const float alpha = Find<UI::CanvasGroup>("Diary_Gate/Paper")->Alpha;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    EXPECT_FALSE(complete);
    StepUntil([&complete] { return complete; }, 0.3);
    EXPECT_EQ(Find<UI::CanvasGroup>("Diary_Gate/Paper")->Alpha, 0);
    // The played effect is still allowed to be there when the event comes; it has one more frame
    // to go.
    Step();
    EXPECT_FALSE(Find<vxEffect>("Diary_Gate/Paper")) << "the played copy is removed, the object stays";
}

// The template's Animator has no controller, so the movement can only come from the one named on
// the FadeinObject. Nothing starts the effect here; loading the scene is enough.
TEST_F(Effects, AFadeInObjectWithItsOwnControllerPlaysItAndLeavesTheEffectInPlace) {
    WriteResource("DoorFade.json", R"({"vxEffect": {}, "Animator": {}})");
    LoadScene(R"({"RootObject": {}, "children": {
        "Door": {"FadeinObject": {"FadeEffect": "@DoorFade", "FadeAnimatorController": "Swinging"}}}})",
              "Gate_Door");
    StepSeconds(1);
    const Ref<vxEffect> played = Find<FadeinObject>("Gate_Door/Door")->CurrEffect();
    ASSERT_TRUE(played);
    EXPECT_EQ(&played->Owner(), Find("Gate_Door/Door").Get()) << "copied onto the fade object";
    EXPECT_TRUE(played->animator->Controller);
    EXPECT_NEAR(Find("Gate_Door/Door")->LocalPosition().x, 10, 0.01) << "the controller's animation played";
}

using EffectsSaved = ProfileFixture;

// The mark is a local variable of the scene, named after the object and its parent: Sparkle under
// Hall gives "Sparkle_Hall_effcompl" in "Hall_Test". An effect with Once set to false leaves no
// such variable and plays on each visit.
TEST_F(EffectsSaved, AnEffectPlayedOncePerProfileHidesItsObjectOnLaterVisits) {
    constexpr std::string_view kScene = R"({"children": {"Hall": {"children": {
        "Sparkle": {"EffectCompleted": {"LockGameplay": true},
                    "TweenAnimation": {"Kind": "Scale", "EndValue": [2, 2, 1], "Duration": 0.3}},
        "Always": {"EffectCompleted": {"Once": false}}}}}})";
    ASSERT_EQ(StartProfiles(), 1);
    LoadScene(kScene, "Hall_Test");
    Step();
    EXPECT_TRUE(GameManager::Instance()->IsGameplayLocked()) << "while it plays";
    StepUntil([] { return !Find("Hall_Test/Hall/Sparkle")->IsActiveSelf(); }, 1);
    EXPECT_FALSE(GameManager::Instance()->IsGameplayLocked());
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Sparkle_Hall_effcompl", "Hall_Test"));
    EXPECT_FALSE(Profile::IsLocalVarExist("Always_Hall_effcompl", "Hall_Test"));
    // The mark has to be written out before the relaunch below, which starts from the saved
    // profiles.
    Profile::Save();

    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    LoadScene(kScene, "Hall_Test");
    Step();
    EXPECT_FALSE(Find("Hall_Test/Hall/Sparkle")->IsActiveSelf()) << "hidden at start";
    EXPECT_TRUE(Find("Hall_Test/Hall/Always")->IsActiveSelf()) << "played again";
    // It has no parts to wait for, so it plays and is hidden again within a few frames, as on the
    // first visit.
    StepUntil([] { return !Find("Hall_Test/Hall/Always")->IsActiveSelf(); }, 0.2);
}

} // namespace
