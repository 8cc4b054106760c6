/*
 * Looks up a chapter's playlist by an exact, case-sensitive match. An entry without a playlist
 * gives the same empty result as an unknown chapter.
 */
#include "AdvEngine/VXEngine/Sound/MusicPlayListsContainer.h"

#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"

ENGINE_RECORD(VX::MusicPlayListsContainer::ChapterPlaylist, Chapter, Playlist);
ENGINE_TYPE(VX::MusicPlayListsContainer, Engine::Asset, PlayLists, Chapters);

namespace VX {

Ref<MusicPlayList> MusicPlayListsContainer::GetChapterPlayList(const std::string& chapter) const {
    const auto found = std::ranges::find(Chapters, chapter, &ChapterPlaylist::Chapter);
    return found == Chapters.end() ? nullptr : found->Playlist;
}

} // namespace VX
