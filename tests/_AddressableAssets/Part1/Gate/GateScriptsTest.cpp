/*
 * Runs the gate's scripts in small scenes written inline, on top of the intro fixture's game and
 * tutorials. The gate tests follow which tutorial is running and which local variables record it
 * as shown. The doll test listens for the position sent out on pickup, and the last test reads an
 * animator flag that depends on whether an action has run before the scene loads.
 */
#include "../IntroFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Motion/Animator.h"
#include "_AddressableAssets/Part1/Gate/Gate_Start.h"
#include "_AddressableAssets/Part1/Gate/qvGateDollZoom.h"
#include "_AddressableAssets/Part1/Gate/qvGateGate.h"

using namespace VX;
using QV1::qvGateGate;

namespace {

class GateScriptsTest : public IntroFixture {
protected:
    GateScriptsTest() {
        // The controller needs no more than the one flag, since the test reads the parameter and
        // not a played state.
        WriteResource("Gate/Act.json",
                      R"({"$type": "AnimatorController", "Parameters": [{"Name": "Act1", "Kind": "Bool"}]})");
    }
    void SetUp() override { Start(); }

    Ref<qvGateGate> LoadGate() {
        return LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "qvGateGate": {}})", "Test_Gate")
            ->GetComponent<qvGateGate>();
    }
    static bool Local(const char* name) { return Profile::IsLocalVarExist(name, qvGateGate::Location); }
};

TEST_F(GateScriptsTest, TheDiaryTutorialShowsOnceAndClosesWhenTheDiaryOpens) {
    LoadGate();
    // The game is locked during a short pause before the tutorial: it is still waiting at 0.3
    // seconds and running by 0.7.
    StepSeconds(0.3);
    EXPECT_TRUE(game->IsGameplayLocked());
    StepSeconds(0.4);
    EXPECT_EQ(Running(), "Diary");
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Diary_Other");
    EXPECT_EQ(Running(), "Diary") << "another panel leaves it";
    // Both panels have the same content. This one carries another scene name, and its load event
    // is raised by hand with its root.
    ScenesLoader::OnSceneLoad.Raise(
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Diary_Gate")->GetComponent<RootObject>());
    EXPECT_EQ(Running(), "-");
    EXPECT_TRUE(Local(qvGateGate::DiaryStartedVar));
    DestroyNow(Find("Test_Gate"));
    LoadGate();
    StepSeconds(1);
    EXPECT_EQ(Running(), "-") << "the diary tutorial is one-time";
}

TEST_F(GateScriptsTest, TheInventoryListNeedsThePadAndMoreThanOneItem) {
    // Marks the diary tutorial as already shown, so that it cannot be the one running when the
    // inventory checks expect none.
    Profile::SaveLocalVar(qvGateGate::DiaryStartedVar, true, qvGateGate::Location);
    const Ref<qvGateGate> gate = LoadGate();
    Step();
    Give("Rope");
    gate->ShowInventoryScrollTutorialIfNeed();
    EXPECT_EQ(Running(), "-") << "without the pad nothing shows";
    Give("Lamp");
    gate->ShowInventoryScrollTutorialIfNeed();
    EXPECT_EQ(Running(), "-") << "two items, still without the pad";
    Adv::advInventoryVisual_Gamepad::OnInventoryScrollGamepad.Raise();
    EXPECT_FALSE(Local(qvGateGate::InventoryShownVar)) << "a scroll counts only while its tutorial runs";
}

TEST_F(GateScriptsTest, TheDollTellsWhereOnTheScreenItWasPickedUp) {
    std::vector<Vec3> found;
    QV1::qvGateDollZoom::OnDollFinded.Add(Callback<Vec3>([&](Vec3 at) { found.push_back(at); }));
    // The collider decides the point, not the object: (300, 200) plus the offset (20, 10) gives
    // (320, 210). The camera is centred on (640, 360) with a half height of 360, so on a 1280 x
    // 720 screen world units and pixels agree and the same numbers come back.
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}},
        "qvGateDollZoom": {{"TakeDollAction": "Doll"}},
        "children": {{"Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
                      "Doll": {{"position": [300, 200], "advActionMB": {{"Action": "Actions#TakeDoll"}},
                               "ClickableObject": {{}}, "BoxCollider2D": {{"Size": [40, 40], "Offset": [20, 10]}}}}}}}})"),
              "Gate_Doll");
    Step();
    Run("Knob");
    EXPECT_TRUE(found.empty()) << "another action says nothing";
    Run("TakeDoll");
    ASSERT_EQ(found.size(), 1U);
    EXPECT_NEAR(found[0].x, 320, 1);
    EXPECT_NEAR(found[0].y, 210, 1);
    ExpectError("TakeDollAction == null");
    LoadScene(R"({"qvGateDollZoom": {}})", "Bare");
    Run("Knob");
}

TEST_F(GateScriptsTest, TheActStartsAtItsEndOnceItsActionHasRun) {
    for (bool executed : {false, true}) {
        // Set before the scene loads, because the flag is expected to show the action's state as
        // the scene finds it.
        Action("Act")->SetExecuted(executed);
        const Ref<SceneObject> scene = LoadScene(fmt::format(R"({{"Gate_Start": {{"action": "Act", "anim": "."}},
                                      "Animator": {{"Controller": "Gate/Act"}}, "children": {{{}}}}})",
                                                             Zone("Act", "Act")),
                                                 "Test_Start");
        Step();
        EXPECT_EQ(scene->GetComponent<Animator>()->GetBool("Act1"), executed);
        DestroyNow(scene);
    }
}

} // namespace
