#pragma once

#include "Engine/Input/InputInjection.h"

#include <functional>
#include <vector>

/// Plays the player's hands in a test: each press, move and release is its own frame, as a real hand's would be.
/// Made with the test's way of stepping a frame: `InputDriver input([this] { Step(); });`.
class InputDriver {
public:
    explicit InputDriver(std::function<void()> step) : step_(std::move(step)) {}

    void Click(Engine::Vec2 at, int button = 0) {
        Engine::InputInjection::MouseButton(at, button, true);
        step_();
        Engine::InputInjection::MouseButton(at, button, false);
        step_();
    }

    /// With the left button, through `frames` even steps.
    void MouseDrag(Engine::Vec2 from, Engine::Vec2 to, int frames = 5) {
        Engine::InputInjection::MouseButton(from, 0, true);
        step_();
        for (int i = 1; i <= frames; ++i) {
            Engine::InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / frames));
            step_();
        }
        Engine::InputInjection::MouseButton(to, 0, false);
        step_();
    }

    void Tap(Engine::Vec2 at, int finger = 0) {
        Engine::InputInjection::FingerDown(finger, at);
        step_();
        Engine::InputInjection::FingerUp(finger, at);
        step_();
    }

    /// One finger through the points, a frame each, lifted at the last.
    void Swipe(const std::vector<Engine::Vec2>& points, int finger = 0) {
        Engine::InputInjection::FingerDown(finger, points.front());
        step_();
        for (size_t i = 1; i < points.size(); ++i) {
            Engine::InputInjection::FingerMove(finger, points[i]);
            step_();
        }
        Engine::InputInjection::FingerUp(finger, points.back());
        step_();
    }

    void PressKey(Engine::Key key) {
        Engine::InputInjection::KeyPress(key, true);
        step_();
        Engine::InputInjection::KeyPress(key, false);
        step_();
    }

    void PressPad(Engine::VirtualGamepad& pad, std::string_view element) {
        pad.Press(element);
        step_();
        pad.Release(element);
        step_();
    }

private:
    std::function<void()> step_;
};
