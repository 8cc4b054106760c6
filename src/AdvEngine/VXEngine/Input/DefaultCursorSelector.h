#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class Cursor;

/// Makes its cursor the scene's default when its object is created.
class DefaultCursorSelector : public Component {
public:
    Ref<Cursor> DefaultCursor;

private:
    void OnCreate() override;
};

} // namespace VX
