#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class MoviePlayer;

/// Kept for templates that carry it; the desktop player needs no camera update.
class MoviePlayerCamUpdate : public Component {
public:
    Ref<MoviePlayer> mPlayer;
};

} // namespace VX
