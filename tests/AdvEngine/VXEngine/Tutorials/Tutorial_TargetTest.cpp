/*
 * Places a tutorial stage beside a yard scene and checks which target its pointer picks, where it
 * stands and when touches are limited to that target. The stage and the targets are tied together
 * only by number: the stage asks for id 1, which both "Bulb" and "Lamp" carry. The tests then
 * move, hide or destroy objects and step frames for the pointer to react.
 */
#include "TutorialsFixture.h"

#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Target.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_TargetPointer.h"

using namespace VX;

namespace {

// Compares each axis by itself and allows a difference below 0.01, as positions are floating-point
// results.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

/// The yard with its camera and the dead bulb (id 1), and a stage of the shipped kind that points at it.
class Tutorial_TargetTest : public TutorialsFixture {
protected:
    void SetUp() override {
        WriteResource("Tutorials/Test_Bulb.json",
                      R"({"template": "Tutorials/StageTemplate",
                          "with": {"Text": "Tutorial/ID_IntroRoom_DeadBulb", "TargetId": 1}})");
        Start();
        // "Bulb" comes before "Lamp" under the same id, which lets the tests see that the first
        // one wins and that the second takes over when it is gone.
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360, "CullingMask": "Default"}},
            "Bulb": {"position": [300, 500], "BoxCollider2D": {"Size": [60, 90]},
                     "Tutorial_Target": {"id": 1, "PointerOffset": [0, 40, 0], "LimitTouchZone": true}},
            "Lamp": {"position": [900, 200], "Tutorial_Target": {"id": 1}},
            "Hook": {"position": [700, 650]}}})",
                  "Gate_Yard");
    }

    Ref<SceneObject> ShowBulbStage() {
        stage = Instantiate(Resources::Load<SceneObject>("Tutorials/Test_Bulb"));
        return stage->FindChild("Pointer");
    }

    Ref<SceneObject> stage;
};

TEST_F(Tutorial_TargetTest, ThePointerStandsOverTheFirstTargetOfItsIdAndFollowsIt) {
    const Ref<SceneObject> pointer = ShowBulbStage();
    Step(2);
    EXPECT_EQ(pointer->GetComponent<Tutorial_TargetPointer>()->MyTarget, Find<Tutorial_Target>("Gate_Yard/Bulb"));
    // The target's y of 500 plus its offset of 40 gives 540.
    EXPECT_THAT(pointer->Position2D(), IsAt(300, 540));

    Find("Gate_Yard/Bulb")->SetPosition2D({400, 300});
    Step();
    EXPECT_THAT(pointer->Position2D(), IsAt(400, 340));

    // A place of its own wins over the offset.
    Find<Tutorial_Target>("Gate_Yard/Bulb")->PointerPosition = Find("Gate_Yard/Hook");
    Step();
    // The offset is not added to a place of its own, or y would be 690.
    EXPECT_THAT(pointer->Position2D(), IsAt(700, 650));
}

TEST_F(Tutorial_TargetTest, TouchesAreLimitedToTheTargetWhileItsPointerShows) {
    const Ref<SceneObject> pointer = ShowBulbStage();
    Step(2);
    // The scene gives the bulb no such component; it is added because the target has
    // LimitTouchZone set.
    EXPECT_TRUE(Find("Gate_Yard/Bulb")->GetComponent<AllowTouchZone>());
    pointer->SetActive(false);
    Step();
    EXPECT_FALSE(Find("Gate_Yard/Bulb")->GetComponent<AllowTouchZone>());
}

TEST_F(Tutorial_TargetTest, AGoneTargetIsPassedOverAndAMissingOneIsReported) {
    Destroy(Find("Gate_Yard/Bulb"));
    // The bulb must be gone before the stage is made, so that the pointer's search meets only
    // "Lamp".
    Step();
    const Ref<SceneObject> pointer = ShowBulbStage();
    Step(2);
    // "Lamp" sets no offset, so the pointer stands right on it.
    EXPECT_THAT(pointer->Position2D(), IsAt(900, 200));

    const Ref<Tutorial_TargetPointer> lost = pointer->GetComponent<Tutorial_TargetPointer>();
    ExpectError("Tutorial_TargetPointer: target is not founded by id = 7");
    lost->id = 7;
    // Switching the pointer off and on makes it search again, now with the new id.
    pointer->SetActive(false);
    pointer->SetActive(true);
    Step(2);
}

} // namespace
