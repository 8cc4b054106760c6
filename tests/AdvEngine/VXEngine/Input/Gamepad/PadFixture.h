#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/InputModule.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include <optional>

/// A test scene "Test", with an "Events" object, played with the virtual pad, which is in use before the test begins.
class PadFixture : public GameTest {
protected:
    /// Launches with the input managers (and the pad's cursor, when asked), plugs the pad in, loads the scene and,
    /// `settle` frames later, takes the pad up: its first press only switches the game over to it.
    void StartWithThePad(std::string_view scene, int settle = 2, bool withCursor = false) {
        Launch();
        VX::TouchManager::Instance();
        VX::GestureManager::Instance();
        input = VX::vxInputManager::Instance();
        VX::GamepadManager::Instance();
        if (withCursor) VX::GamepadCursorController::Instance();
        pad.emplace();
        LoadScene(scene);
        Step(settle);
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(input->IsGamepadActive());
    }

    /// The game's pointer and the interface's go to `at`.
    void PointTo(Engine::Vec3 at) {
        input->SetMousePosition(at);
        Find<Engine::UI::PointerInputModule>("Test/Events")->SetPointer(Engine::Vec2(at), false);
        Step(2);
    }

    Engine::Ref<VX::vxInputManager> input;
    std::optional<Engine::VirtualGamepad> pad;
    InputDriver hands{[this] { Step(); }};
};
