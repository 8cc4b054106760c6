#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VX {

/// The game's gamepad actions, as the input map names them. Icon templates list the actions they stand for by these.
enum class InputMapActionNames : int32_t {
    MenuSelect,
    MenuClick,
    Profiles,
    ClosePanel,
    DiaryFacts,
    DiaryClues,
    PageNext,
    PagePrew,
    DiaryActSelect,
    DiaryActClick,
    PageUp,
    OpenDiary,
    OpenGlobalPause,
    OpenWalktrough,
    OpenMap,
    HintClick,
    MoveForward,
    MoveLeft,
    MoveRight,
    MoveBack,
    CursorMoveLeft,
    CursorMoveRight,
    CursorMoveUp,
    CursorMoveDown,
    CursorClick,
    InventoryOpen,
    DropItem,
    SkipVideo,
    SliderHor,
    SliderVert,
    SliderHorDrag,
};

/// None for a name that is not one of the game's actions.
std::optional<InputMapActionNames> ParseInputMapActionName(std::string_view name);

/// Where the gamepad's configuration template lives.
struct InputMapSettingsPath {
    static const char* Get() { return "Gamepad/InputManager"; }
};

} // namespace VX
