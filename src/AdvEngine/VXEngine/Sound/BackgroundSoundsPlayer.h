#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class BackgroundPlayList;
class BackgroundPlaylistsContainer;

/// Plays the ambience of its playlists, each sound at its own random intervals of game time.
class BackgroundSoundsPlayer : public Component {
public:
    std::vector<Ref<BackgroundPlayList>> PlayListsToPlay;

    /// Loaded on first use; none, with a logged error, when the resource is missing.
    Ref<BackgroundPlaylistsContainer> Container();
    bool IsPlayListOn(Ref<BackgroundPlayList> playList) const;
    /// Also a second time.
    void AddPlayListOn(Ref<BackgroundPlayList> playList);
    /// Its first occurrence.
    void RemovePlayListOn(Ref<BackgroundPlayList> playList);

private:
    void OnFrame() override;

    Ref<BackgroundPlaylistsContainer> _Container;
};

} // namespace VX
