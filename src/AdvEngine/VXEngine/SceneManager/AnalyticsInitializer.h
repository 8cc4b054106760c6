#pragma once

namespace VX {

/// Prepares the in-game analytics when it is made; the first root of a run makes the one instance.
class AnalyticsInitializer {
public:
    AnalyticsInitializer();
};

} // namespace VX
