/*
 * Turns a wheel and a dial in a small scene and checks their angles, events and the gameplay lock.
 * The fixture attaches handlers to the wheel alone: they append the z angle of each rotate event
 * to turns and count the begins and ends. A tap starts a turn that runs over several frames, so
 * tests step the clock before reading the final angle, while a drag moves the object inside the
 * call. The dial walks a list of orientations instead of fixed steps, and its tests read its index
 * and heading.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Input/RotateObjectAdvanced.h"

using namespace VX;

namespace {

class RotateObjectTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(R"({"children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Wheel": {"position": [640, 360], "BoxCollider2D": {"Size": [200, 200]}, "RotateObject": {}},
            "Dial": {"position": [300, 300], "BoxCollider2D": {"Size": [100, 100]},
                     "RotateObjectAdvanced": {"RotationByCustomAngles": true, "StartCustomAngleIndex": 0,
                                              "CustomAngles": [[0, 0, 0], [0, 0, 40], [0, 0, 80]]}}}})");
        game = GameManager::Instance();
        wheel = Find<RotateObject>("Test/Wheel");
        wheel->OnRotate.Add([this](Ref<RotateObject>, Vec3 angles) { turns.push_back(angles.z); });
        wheel->OnRotateBegin.Add([this](Ref<RotateObject>) { ++begins; });
        wheel->OnRotateEnd.Add([this](Ref<RotateObject>) { ++ends; });
    }

    float Angle(std::string_view path = "Test/Wheel") const { return Find(path)->LocalEulerAngles().z; }
    /// The angle brought into 0..360.
    float Heading(std::string_view path = "Test/Wheel") const {
        // fmod keeps the sign of its first argument, so -15 stays -15 here and the next line makes
        // it 345.
        const float angle = std::fmod(Angle(path), 360.0f);
        return angle < 0 ? angle + 360 : angle;
    }

    Ref<GameManager> game;
    Ref<RotateObject> wheel;
    std::vector<float> turns;
    int begins = 0;
    int ends = 0;
};

TEST_F(RotateObjectTest, ATapTurnsOneStepUnderTheGameplayLock) {
    EXPECT_TRUE(wheel->RotateByClick());
    EXPECT_TRUE(wheel->IsRotation());
    EXPECT_FALSE(wheel->RotateByClick()) << "a second tap during the turn";
    Step();
    EXPECT_TRUE(game->IsGameplayLocked());
    // About halfway through the turn, the angle must lie strictly between the start and the full
    // step, which rules out a jump.
    StepSeconds(0.1);
    EXPECT_GT(Angle(), 0);
    EXPECT_LT(Angle(), 15);
    StepSeconds(0.1);
    EXPECT_FALSE(wheel->IsRotation());
    EXPECT_NEAR(Heading(), 15, 1e-3);
    EXPECT_FALSE(game->IsGameplayLocked());
    // One tap raises the rotate event twice, and both carry the full step of 15, not the part
    // turned so far.
    EXPECT_THAT(turns, testing::ElementsAre(15, 15));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(wheel->CurrentRotation().z, 15);
}

TEST_F(RotateObjectTest, ABlockedStepTurnsBackTheOtherWay) {
    wheel->IsRotationBounds = true;
    wheel->MaxRotation = {0, 0, 30};
    // The wait of 0.25 s outlasts a turn. With a shorter one the next tap could fall into a
    // running turn and be refused.
    const auto tap = [this] {
        wheel->RotateByClick();
        StepSeconds(0.25);
        return Heading();
    };
    EXPECT_NEAR(tap(), 15, 1e-3);
    EXPECT_NEAR(tap(), 30, 1e-3);
    // From 30 the next step would reach 45, past the maximum, so the direction flips to -1 and the
    // same tap goes to 30 - 15 = 15.
    EXPECT_NEAR(tap(), 15, 1e-3) << "blocked at 30, so back in the same call";
    EXPECT_EQ(wheel->RotationDirection, -1);
    EXPECT_FLOAT_EQ(wheel->CurrentRotation().z, 15);
}

TEST_F(RotateObjectTest, AWindowNarrowerThanATenthOfAStepOnlyTurnsTheDirection) {
    wheel->IsRotationBounds = true;
    // From 0 there is 1 degree of room either way, less than the 1.5 that make a tenth of the 15
    // degree step, so neither direction can turn.
    wheel->MinRotation = {0, 0, -1};
    wheel->MaxRotation = {0, 0, 1};
    // The result is true although no turn starts; IsRotation is what tells the two cases apart.
    EXPECT_TRUE(wheel->RotateByClick());
    EXPECT_EQ(wheel->RotationDirection, 1) << "reversed twice";
    EXPECT_FALSE(wheel->IsRotation());
    wheel->RotateByClick();
    EXPECT_EQ(wheel->RotationDirection, -1) << "the retry mark stays until a step succeeds";
    EXPECT_TRUE(turns.empty());
}

TEST_F(RotateObjectTest, ADragTurnsWithTheFingerAroundTheCentreAndAligns) {
    // Without alignment the release leaves the wheel at 90, so no turn is running when the second
    // drag starts.
    wheel->Align = false;
    ASSERT_TRUE(wheel->RotateByDragStart({740, 360}, false));
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        const float radians = glm::radians(static_cast<float>(degrees));
        // The finger follows a circle of radius 100 around the wheel's centre, from its right side
        // at 0 degrees up to 90.
        wheel->RotateByDrag(Vec2(640, 360) + 100.0f * Vec2(std::cos(radians), std::sin(radians)));
    }
    EXPECT_NEAR(Heading(), 90, 1e-2);
    wheel->RotateByDragEnd();
    EXPECT_EQ(ends, 1);

    wheel->DragInversion = true;
    wheel->RotateByDragStart({740, 360}, false);
    wheel->RotateByDrag({640, 460});
    // The inverted quarter turn takes 90 back to 0. remainder maps a heading such as 359.995 to
    // -0.005, so a rounding error on either side of zero passes.
    EXPECT_NEAR(std::remainder(Heading(), 360.0f), 0, 1e-2);

    // Against a bound the object stops there, while the event tells what was asked.
    wheel->DragInversion = false;
    wheel->IsRotationBounds = true;
    wheel->MaxRotation = {0, 0, 30};
    // The second drag is still open; this move puts the finger back at 0 degrees, so that the next
    // one asks for a full 90.
    wheel->RotateByDrag({740, 360});
    wheel->RotateByDrag({640, 460});
    EXPECT_NEAR(wheel->CurrentRotation().z, 30, 1e-2);
    EXPECT_NEAR(turns.back(), 90, 1e-2);
}

TEST_F(RotateObjectTest, AReleaseAlignsToTheNearestStep) {
    // Steps are 15 apart: 37 is 7 from 30 and 8 from 45, so it goes down, while 37.5 lies exactly
    // between and goes up.
    for (const auto& [from, to] : {std::pair{37.0f, 30.0f}, std::pair{37.5f, 45.0f}}) {
        Find("Test/Wheel")->SetLocalEulerAngles({0, 0, from});
        wheel->RotateByDragStart({740, 360}, false);
        wheel->RotateByDragEnd();
        EXPECT_TRUE(wheel->IsRotation());
        StepSeconds(0.25);
        EXPECT_NEAR(Heading(), to, 1e-3) << from;
    }
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(turns.empty()) << "aligning raises no rotate event";
}

TEST_F(RotateObjectTest, AListOfOrientationsIsWalkedBackAndForth) {
    const Ref<RotateObjectAdvanced> dial = Find<RotateObjectAdvanced>("Test/Dial");
    std::vector<int> indices;
    for (int tap = 0; tap < 6; ++tap) {
        dial->RotateByClick();
        StepSeconds(0.25);
        indices.push_back(dial->CurrentAngleIndex());
    }
    // The index starts at 0, turns round at 2, then again at 0, and a tap at either end already
    // moves to the neighbour instead of being lost.
    EXPECT_THAT(indices, testing::ElementsAre(1, 2, 1, 0, 1, 2));
    EXPECT_NEAR(Heading("Test/Dial"), 80, 1e-3);
    // At the last entry, next stays there and turns the direction.
    dial->RotateToNextAngle();
    StepSeconds(0.25);
    EXPECT_EQ(dial->CurrentAngleIndex(), 2);
    EXPECT_FALSE(dial->IsGrowingIndex());
    ExpectError("angleIndex is uncorrect");
    dial->RotateByCustomAngles(7);
    EXPECT_FALSE(dial->IsRotation());
}

TEST_F(RotateObjectTest, TooShortAListIsReportedAndLeavesTheObjectUsable) {
    // Two taps on a list of one entry and one on an empty list give three reports, so a repeated
    // failure is reported again.
    ExpectError("CustomAngles not customized", 3);
    const Ref<RotateObjectAdvanced> dial = Find<RotateObjectAdvanced>("Test/Dial");
    dial->CustomAngles.resize(1);
    dial->RotateByClick();
    dial->RotateByClick();
    EXPECT_FALSE(dial->IsRotation());
    dial->CustomAngles.clear();
    dial->RotateByClick();
    // With the list switched off the dial turns by plain steps again, which it could not do if a
    // failed tap had left a turn open.
    dial->RotationByCustomAngles = false;
    EXPECT_TRUE(dial->RotateByClick());
}

} // namespace
