/*
 * Steps the smoothing functions at 60 frames a second and checks arrival time, speed limit and
 * angles; the caller's velocity variable carries the motion from call to call.
 */
#include "support/GameTest.h"

#include "Engine/Motion/SmoothDamp.h"

using namespace Engine;

TEST(SmoothDamp, ArrivesInAboutItsTimeWithoutOvershooting) {
    for (const float smooth : {0.1f, 0.3f, 1.0f}) {
        float value = 0;
        float velocity = 0;
        float last = 0;
        int frames = 0;
        // The cap of 600 frames ends the loop even if the value never arrives.
        for (; frames < 600 && 100 - value > 0.5f; ++frames) {
            value = SmoothDamp(value, 100, velocity, smooth, INFINITY, 1 / 60.0f);
            EXPECT_GE(value, last);
            EXPECT_LE(value, 100);
            last = value;
        }
        EXPECT_NEAR(frames / 60.0f, smooth * 4.3f, smooth * 1.5f) << smooth;
    }
}

TEST(SmoothDamp, KeepsToTheSpeedLimitAndWorksOnVectorsAndAngles) {
    Vec2 velocity;
    Vec2 point;
    // At most 60 units a second, so 1 a frame and 10 in all.
    for (int i = 0; i < 10; ++i) point = SmoothDamp(point, Vec2(1000, 0), velocity, 0.1f, 60, 1 / 60.0f);
    EXPECT_LE(point.x, 10.01f);
    EXPECT_EQ(point.y, 0);

    Vec3 stillVelocity;
    // A time step of zero must return the starting point unchanged.
    EXPECT_EQ(SmoothDamp(Vec3(1, 2, 3), Vec3(), stillVelocity, 0.5f, INFINITY, 0), Vec3(1, 2, 3));

    float spin = 0;
    float angle = 350;
    for (int i = 0; i < 200; ++i) angle = SmoothDampAngle(angle, 10, spin, 0.2f, INFINITY, 1 / 60.0f);
    EXPECT_NEAR(angle, 370, 0.01f) << "the short way round, through 360";
}
