#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// A developer tool for a test scene: once started, runs the profile backup server's four exchanges with fixed test
/// data and logs what comes back.
class PBS_Tests : public Engine::Component {
public:
    std::string _projectId = "748237502357";
    std::string _userId = "b0774427-6d22-4117-95d5-5a72af4ce37f";

private:
    void OnFirstFrame() override;
};

} // namespace VX
