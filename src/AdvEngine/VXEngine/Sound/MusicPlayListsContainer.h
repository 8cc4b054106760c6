#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class MusicPlayList;

/// The resource "Sound/Music Play Lists Container": which playlist each chapter plays.
class MusicPlayListsContainer : public Asset {
public:
    static constexpr const char* kResourceName = "Sound/Music Play Lists Container";

    struct ChapterPlaylist {
        std::string Chapter;
        Ref<MusicPlayList> Playlist;
    };

    /// Not read by the game.
    std::vector<Ref<MusicPlayList>> PlayLists;
    std::vector<ChapterPlaylist> Chapters;

    /// The playlist of the first entry of exactly that chapter; none otherwise.
    Ref<MusicPlayList> GetChapterPlayList(const std::string& chapter) const;
};

} // namespace VX
