#pragma once

#include "AdvEngine/Game.h"

namespace QV2 {

/// Shows the performance-test panel for as long as its object lives.
class RunPerformanceTest : public Engine::Component {
public:
    std::string PerformanceTestSceneName = "PerformanceTest";

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace QV2
