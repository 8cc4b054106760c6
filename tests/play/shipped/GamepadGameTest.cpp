// The shipped game played with a virtual gamepad alone, and the hands changing midway.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"

using namespace Engine;

namespace {

class GamepadGame : public ShippedGame {
protected:
    void PadAlone() {
        PlugInPad();
        hands = {Hand::Pad};
    }
};

TEST_F(GamepadGame, IntroByPad) {
    Enter("Intro_Room");
    PadAlone();
    WalkIntro();
    EXPECT_TRUE(Executed("Intro_Table", "Continue"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

TEST_F(GamepadGame, GateByPad) {
    Enter("Gate_Start");
    PadAlone();
    WalkGate();
    EXPECT_TRUE(Executed("Gate_Photograph", "Win"));
}

} // namespace
