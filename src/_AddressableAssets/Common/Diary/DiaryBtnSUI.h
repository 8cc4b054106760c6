#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine
namespace VX {
class Collection;
class CollectionItem;
} // namespace VX
namespace Adv {
class Diary;
}

namespace RH1 {
using namespace QV1;

/// The diary button of the gameplay menu: its cover opens when something of the chapter's facts or clues is new,
/// and closes once nothing is left unread. The cover's state is kept in the profile across levels.
class DiaryBtnSUI : public Component {
public:
    static constexpr const char* OpenedVar = "DiaryButtonOpened";

    Ref<SceneObject> DiaryOpened;
    Ref<SceneObject> DiaryClosed;
    Ref<AudioSource> OpenSound;
    /// The collections whose news open the cover; only those named for the current chapter count.
    std::vector<Ref<Collection>> DiaryCollections;
    Ref<Collection> ClueCollection;
    Ref<Collection> JourneyCollection;
    Ref<Animator> anim;

    /// Plays the sound only with both flags.
    void Open(bool effect, bool justCollected);
    void Close();
    void SetOpened(bool open, bool effect, bool justCollected);
    /// A chapter collection's newest item is collected.
    bool isUnreadItems() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleNewItem(Ref<Collection> collection, Ref<CollectionItem> item, bool justCollected);
    void HandleUncollected(Ref<Collection> collection, Ref<CollectionItem> item);
    void HandleMenuLoaded(bool reloaded);
    void HandleDiaryClose(Ref<Diary> diary);
    void CloseUnlessUnread();
};

} // namespace RH1
