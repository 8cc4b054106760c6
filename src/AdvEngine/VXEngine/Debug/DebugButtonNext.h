#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <array>
#include <string_view>

namespace VX {

/// Steps through every scene of the game, one a click, and the next one shortly after, for checking that each of
/// them loads.
class DebugButtonNext : public ButtonHandler {
public:
    static constexpr size_t LocationsCount = 293;
    static const std::array<std::string_view, LocationsCount> commonLocations;
    static constexpr float Countdown = 3;
    static constexpr float CountdownStep = 0.05f;

    /// The scene name of an entry: the part after its last "/".
    static std::string_view SceneNameAt(size_t index);
    /// Neither gameplay nor the execution of actions is locked.
    static bool IsUnlocked();

    void OnButtonClick() override;
    int32_t LevelNumber() const { return lvlNum; }
    /// Where the next click starts, kept within the table.
    void SetLevelNumber(int32_t number) { lvlNum = std::clamp(number, 0, static_cast<int32_t>(LocationsCount) - 1); }
    bool IsStepping() const { return OnClicked; }

private:
    void OnFrame() override;
    void LoadNext();

    int32_t lvlNum = 0;
    float intervar = Countdown;
    bool OnClicked = false;
};

} // namespace VX
