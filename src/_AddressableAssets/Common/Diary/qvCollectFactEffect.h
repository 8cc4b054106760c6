#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class Collection;
class CollectionItem;
class CollectionVisual;
class vxEffect;
} // namespace VX

namespace QV1 {

/// The older fact animation: the newest fact flies from the last tap to the middle of the screen, the diary (this
/// object) fades back in, the card returns to its place and a pencil writes; a press ends the writing at once.
class qvCollectFactEffect : public Component {
public:
    Ref<vxEffect> MoveToCenterEffectPrefab;
    Ref<vxEffect> DiaryFadeinEffectPrefab;
    Ref<vxEffect> MoveToFinishEffectPrefab;
    Ref<vxEffect> PencilEffectPrefab;
    Ref<CollectionItem> item;
    Ref<Collection> collection;
    Ref<SceneObject> itemObject;
    Ref<SceneObject> itemParent;
    Ref<SceneObject> diary;
    std::string pencilText;
    float writingSpeed = 0;
    bool pencilTween = false;

    void OnItemsShown(std::vector<Ref<CollectionItem>> items);
    void Initialize();
    void StartEffect();
    void SetinitialPosition();
    void MoveToCenter();
    void DiaryFadein(Ref<vxEffect> finished);
    void MoveToFinish(Ref<vxEffect> finished);
    void Pencil(Ref<vxEffect> finished);
    void StopPencil();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Unsubscribe();
    void CenterReached() { DiaryFadein(running_); }
    void FadeinDone() { MoveToFinish(running_); }
    void FinishReached() { Pencil(running_); }
    /// Plays the effect on the target and goes on with `next` when it ends; false without a template.
    bool PlayThen(Ref<vxEffect> effect, Ref<SceneObject> target, void (qvCollectFactEffect::*next)());

    Ref<CollectionVisual> visual_;
    Ref<vxEffect> running_;
};

} // namespace QV1
