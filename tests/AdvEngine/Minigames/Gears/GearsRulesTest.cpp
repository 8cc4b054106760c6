#include "AdvEngine/Minigames/Gears/GearsRules.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Vec3;
using Minigames::GearsRules::Wheel;
namespace GearsRules = Minigames::GearsRules;

namespace {

/// A wheel of layer 0 at (x, y), of that radius.
Wheel At(float x, float y, float radius) { return {.centre = Vec3(x, y, 0), .radius = radius}; }

/// Walks from wheel 0, the driving wheel, at one turn a second.
struct Walked {
    bool turns;
    std::vector<Wheel> wheels;
    std::vector<int32_t> train;
};

Walked WalkFromFirst(std::vector<Wheel> wheels, float precision = 0) {
    wheels[0].reached = true;
    wheels[0].speed = 1;
    std::vector<int32_t> train{0};
    const bool turns = GearsRules::CheckDrivenGears(wheels, 0, precision, train);
    return {turns, std::move(wheels), std::move(train)};
}

/// "r" for each wheel reached, "." for each not.
std::string Reached(const std::vector<Wheel>& wheels) {
    std::string marks;
    for (const Wheel& wheel : wheels) marks += wheel.reached ? 'r' : '.';
    return marks;
}

TEST(GearsRules, RimsUnderTenApartMeshAndTurnTheOtherWayAsFastAsTheRadiiSay) {
    struct Case {
        float gap;
        float precision;
        int32_t layer;
        bool meshes;
    };
    for (const Case& c : {Case{4, 0, 0, true}, Case{9.9f, 0, 0, true}, Case{10, 0, 0, false}, Case{14, 5, 0, true},
                          Case{-20, 0, 0, true}, Case{4, 0, 1, false}}) {
        std::vector<Wheel> wheels{At(0, 0, 50), At(50 + 25 + c.gap, 0, 25)};
        wheels[1].layer = c.layer;
        const Walked walked = WalkFromFirst(wheels, c.precision);
        EXPECT_TRUE(walked.turns);
        EXPECT_EQ(walked.wheels[1].reached, c.meshes) << c.gap << " " << c.precision << " " << c.layer;
        if (c.meshes) EXPECT_FLOAT_EQ(walked.wheels[1].speed, -2) << c.gap;
    }
}

TEST(GearsRules, AChainTurnsEachWheelAgainstTheOneBeforeAndADetachedWheelStaysStill) {
    const Walked walked = WalkFromFirst({At(0, 0, 50), At(84, 0, 30), At(138, 0, 20), At(400, 0, 20)});
    EXPECT_TRUE(walked.turns);
    EXPECT_EQ(Reached(walked.wheels), "rrr.");
    EXPECT_EQ(walked.train, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(walked.wheels[1].speed, -50.0f / 30);
    EXPECT_FLOAT_EQ(walked.wheels[2].speed, 50.0f / 20);
}

TEST(GearsRules, ThreeWheelsThatAllTouchJam) {
    // Two wheels side by side under the driving one, touching each other: each would turn the other both ways.
    EXPECT_FALSE(WalkFromFirst({At(0, 0, 30), At(-32, -55.4f, 30), At(32, -55.4f, 30)}).turns);
    // Four in a ring turn, each the other way from its two neighbours.
    EXPECT_TRUE(WalkFromFirst({At(0, 0, 30), At(64, 0, 30), At(64, 64, 30), At(0, 64, 30)}).turns);
}

// A jam found deep in the first branch from the driving wheel used to be forgotten when a later branch walked well,
// so a jammed train turned.
TEST(GearsRules, AJamDeepInOneBranchStopsTheTrainWhateverLaterBranchesDo) {
    // The driving wheel turns A, and A turns B; B, D and E all touch each other. C, on the other side of the driving
    // wheel, turns freely and comes last in the list.
    const std::vector<Wheel> wheels{At(0, 0, 50),    At(84, 0, 30),       At(84, 64, 30),
                                    At(148, 64, 30), At(116, 119.4f, 30), At(-74, 0, 20)};
    EXPECT_FALSE(WalkFromFirst(wheels).turns);
    // Without E there is no jam, and every wheel turns.
    std::vector<Wheel> untangled = wheels;
    untangled[4].walked = false;
    const Walked walked = WalkFromFirst(untangled);
    EXPECT_TRUE(walked.turns);
    EXPECT_EQ(Reached(walked.wheels), "rrrr.r");
}

TEST(GearsRules, ABeltDrivesAtAnyDistanceAtTheSameSpeedAndAMeetingAtAnotherSpeedJams) {
    // The driving wheel meshes with A and belts B, far away: B turns its way, as fast.
    std::vector<Wheel> wheels{At(0, 0, 50), At(104, 0, 50), At(104, 300, 25)};
    wheels[0].beltDriver = true;
    wheels[2].beltDriven = true;
    Walked walked = WalkFromFirst(wheels);
    EXPECT_TRUE(walked.turns);
    EXPECT_EQ(Reached(walked.wheels), "rrr");
    EXPECT_FLOAT_EQ(walked.wheels[2].speed, 1);

    // B now also meshes with A, which reaches it first at twice the speed: the belt, comparing exactly, jams.
    wheels[2].centre = Vec3(104, 79, 0);
    EXPECT_FALSE(WalkFromFirst(wheels).turns);
}

TEST(GearsRules, AWheelMetAgainTheSameWayAtAnotherSpeedTurnsOnAtTheNewSpeed) {
    std::vector<Wheel> wheels{At(0, 0, 50), At(79, 0, 25)};
    wheels[0].speed = 1;
    wheels[1].reached = true;
    wheels[1].speed = -3;
    const GearsRules::Meeting again = GearsRules::CheckRotation(wheels, 0, 1, 0);
    EXPECT_FALSE(again.driven);
    EXPECT_FALSE(again.jammed);
    EXPECT_FLOAT_EQ(wheels[1].speed, -2);

    wheels[1].speed = 3;
    EXPECT_TRUE(GearsRules::CheckRotation(wheels, 0, 1, 0).jammed) << "the other way";
    EXPECT_FLOAT_EQ(wheels[1].speed, -2) << "the new speed is kept even so";
}

TEST(GearsRules, AWheelOnTheSameAxleTurnsWithItsOwnerAndCarriesTheTrainOn) {
    // Wheel 1 does not reach the driving wheel, but its companion, wheel 2, does; wheel 3 meshes with wheel 1 only.
    std::vector<Wheel> wheels{At(0, 0, 50), At(150, 0, 30), At(150, 0, 96), At(150, 64, 30)};
    wheels[1].companion = 2;
    wheels[1].layer = 1;
    wheels[3].layer = 1;
    wheels[2].owner = 1;
    wheels[2].walked = false;
    const Walked walked = WalkFromFirst(wheels);
    EXPECT_TRUE(walked.turns);
    EXPECT_EQ(Reached(walked.wheels), "rrrr");
    EXPECT_FLOAT_EQ(walked.wheels[2].speed, -50.0f / 96);
    EXPECT_FLOAT_EQ(walked.wheels[1].speed, -50.0f / 96) << "on one axle, one speed";
    EXPECT_FLOAT_EQ(walked.wheels[3].speed, 50.0f / 96);
}

TEST(GearsRules, AWheelWithNoCircleMeshesWithNothing) {
    const Walked walked = WalkFromFirst({At(0, 0, 50), At(54, 0, 0), At(84, 0, 30)});
    EXPECT_TRUE(walked.turns);
    EXPECT_EQ(Reached(walked.wheels), "r.r");
}

TEST(GearsRules, WheelsCheckGearsBySizeUnlessTheyOverlapOnOneLayer) {
    struct Case {
        float distance;
        float precision;
        int32_t otherLayer;
        bool fit;
    };
    for (const Case& c : {Case{80, 0, 0, true}, Case{79.9f, 0, 0, false}, Case{75, 5, 0, true}, Case{74, 5, 0, false},
                          Case{10, 0, 1, true}}) {
        EXPECT_EQ(GearsRules::CheckGearsBySize(Vec3(0), 50, 0, Vec3(c.distance, 0, 0), 30, c.otherLayer, c.precision),
                  c.fit)
            << c.distance << " " << c.precision;
    }
}

} // namespace
