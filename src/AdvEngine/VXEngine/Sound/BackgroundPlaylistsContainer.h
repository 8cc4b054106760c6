#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class BackgroundPlayList;

/// The resource "Sound/Playlists Container": the ambience playlists.
class BackgroundPlaylistsContainer : public Asset {
public:
    static constexpr const char* kResourceName = "Sound/Playlists Container";

    std::vector<Ref<BackgroundPlayList>> PlayLists;
};

} // namespace VX
