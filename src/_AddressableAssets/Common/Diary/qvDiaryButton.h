#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class AudioSource;
}
namespace VX {
class Collection;
class CollectionItem;
} // namespace VX

namespace QV1 {

/// The older diary button: its cover opens on any new item of its collections and shows as the profile last left it.
class qvDiaryButton : public Component {
public:
    Ref<SceneObject> DiaryOpened;
    Ref<SceneObject> DiaryClosed;
    Ref<AudioSource> OpenSound;
    std::vector<Ref<Collection>> DiaryCollections;

    void Open(bool effect);
    void Close();
    void SetOpened(bool open, bool effect);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleNewItem(Ref<CollectionItem> item, bool justCollected);
    void ShowSaved();
    void HandleMenuShown(bool /*reloaded*/) { ShowSaved(); }
};

} // namespace QV1
