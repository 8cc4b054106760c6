#pragma once

#include "AdvEngine/VXEngine/Test/TestsLauncher.h"

#include <memory>

namespace Adv {

class advGamePlayTest;

/// A test run that writes the walkthrough guide: the logic play-through solves the game from a fresh profile while
/// the generator draws its pages; then the run ends and the program quits.
class WalktroughLauncher : public VX::TestsLauncher {
public:
    void StartTests() override;
    void EndTests() override;

private:
    Routine WaitForGuide();

    std::shared_ptr<advGamePlayTest> test_;
};

} // namespace Adv
