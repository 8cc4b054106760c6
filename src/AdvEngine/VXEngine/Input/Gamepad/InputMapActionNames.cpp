/*
 * Registers the names of the gamepad actions and turns a name back into its enum value.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/InputMapActionNames.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Type.h"

// An action added to the enum in the header needs its name added here too, since parsing relies on
// this registration.
ENGINE_ENUM(VX::InputMapActionNames, MenuSelect, MenuClick, Profiles, ClosePanel, DiaryFacts, DiaryClues, PageNext,
            PagePrew, DiaryActSelect, DiaryActClick, PageUp, OpenDiary, OpenGlobalPause, OpenWalktrough, OpenMap,
            HintClick, MoveForward, MoveLeft, MoveRight, MoveBack, CursorMoveLeft, CursorMoveRight, CursorMoveUp,
            CursorMoveDown, CursorClick, InventoryOpen, DropItem, SkipVideo, SliderHor, SliderVert, SliderHorDrag);

namespace VX {

std::optional<InputMapActionNames> ParseInputMapActionName(std::string_view name) {
    return Engine::ParseEnum<InputMapActionNames>(name);
}

} // namespace VX
