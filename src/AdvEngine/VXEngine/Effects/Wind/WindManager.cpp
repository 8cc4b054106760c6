/*
 * Runs two independent processes each frame and reports them through static events, which
 * WindVelocity listens to. One counts down to the next random velocity; the other takes a gust
 * through rise, hold, fall and pause. BlowPause starts at 0, so the first gust begins on the first
 * frame.
 */
#include "AdvEngine/VXEngine/Effects/Wind/WindManager.h"

ENGINE_TYPE(VX::WindManager, Engine::Component, mVel, mMaxVelLimit, mMaxTimeLimit);

namespace VX {
namespace {

/// The shortest change period, in seconds.
constexpr float kLeastChangeTime = 5;

} // namespace

void WindManager::OnFirstFrame() {
    if (mRandTimer <= 0) ChangeWindVelocity();
}

void WindManager::OnFrame() {
    const float frameTime = Time::Delta();
    if (mRandTimer > 0) {
        mRandTimer -= frameTime;
        if (mRandTimer <= 0) ChangeWindVelocity();
    }
    UpdateWindBlow(frameTime);
}

void WindManager::GenNewVel() {
    // Does nothing while a period is still running; ChangeWindVelocity draws at once.
    if (mRandTimer <= 0) ChangeWindVelocity();
}

void WindManager::ChangeWindVelocity() {
    // Must come out above 0: OnFrame counts down and draws again just while the timer is positive.
    mRandTimer = Random::Range(kLeastChangeTime, mMaxTimeLimit);
    float velocity = Random::Range(0.0f, mMaxVelLimit);
    if (Random::Range(0, 2) == 0) velocity = -velocity;
    const bool changed = velocity != mVel;
    if (changed) mVel = velocity;
    mVelChanged = changed;
    // The full length is kept beside the countdown so that listeners can work out how much of the
    // period has passed.
    mChangeTimer = mRandTimer;
    OnWindChange.Raise(changed, velocity);
}

void WindManager::UpdateWindBlow(float frameTime) {
    if (IsWindBlowStarted) {
        WindBlowProcess(frameTime);
        return;
    }
    if (BlowPause > 0) BlowPause -= frameTime;
    if (BlowPause <= 0) WindBlowStart();
}

void WindManager::WindBlowStart() {
    IsWindBlowStarted = true;
    IsWindBlowGrow = true;
    BlowForce = BlowMin;
    BlowTime = static_cast<float>(Random::Range(3, 5));
    BlowMax = Random::Range(0.8f, 1.0f);
    OnWindBlowChange.Raise(BlowMin);
}

void WindManager::WindBlowProcess(float frameTime) {
    if (IsWindBlowGrow) {
        if (BlowForce < BlowMax) {
            // The rise is not capped, so the force may pass BlowMax by a part of one frame's step.
            // From 0.1 to a peak of 0.9 it takes 1.6 s.
            BlowForce += BlowUpSpeed * frameTime;
        } else {
            if (BlowTime > 0) BlowTime -= frameTime;
            if (BlowTime <= 0) IsWindBlowGrow = false;
        }
    } else {
        if (BlowForce > BlowMin) BlowForce = std::max(BlowForce - BlowDownSpeed * frameTime, BlowMin);
        if (BlowForce <= BlowMin) WindBlowEnd();
    }
    OnWindBlowChange.Raise(BlowForce);
}

void WindManager::WindBlowEnd() {
    IsWindBlowStarted = false;
    BlowForce = BlowMin;
    BlowPause = static_cast<float>(Random::Range(4, 7));
    OnWindBlowChange.Raise(BlowMin);
}

} // namespace VX
