#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class Cursor;

/// The list of the game's cursors, with the names of the default and the gamepad cursor. The game's references name
/// the one that is used.
class CursorsManager : public Asset {
public:
    /// In authored order.
    std::vector<Ref<Cursor>> SerializedCursors;
    std::string DefaultCursor;
    std::string GamepadCursor;

    /// The one in use: the references' manager; an empty one, with an error, when they name none.
    static Ref<CursorsManager> GetInstance();
    static const std::vector<Ref<Cursor>>& GetAllCursors();
    /// The first cursor of that name, or none.
    static Ref<Cursor> GetCursor(const std::string& name);
    static Ref<Cursor> GetDefaultCursor();
    static Ref<Cursor> GetGamepadCursor();
    /// Makes `manager` the one in use.
    static void SetInstance(Ref<CursorsManager> manager);
};

} // namespace VX
