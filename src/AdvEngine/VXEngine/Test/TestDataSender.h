#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A developer tool for a test scene: once started, signs in to the analytics server and sends the three installation
/// reports, logging every answer.
class TestDataSender : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnAuth(bool success);
};

} // namespace VX
