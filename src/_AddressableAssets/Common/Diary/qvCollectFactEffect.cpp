/*
 * Flies the newest fact's card from the last tap to the centre, brings the diary back, returns the
 * card and starts the pencil effect. The view's shown event starts it, and from there each step
 * hands over to the next through a callback when its effect ends. The effect being waited for is
 * kept in one shared field, which the next step reads to finish it before starting its own. A step
 * whose effect template is missing ends the chain.
 */
#include "_AddressableAssets/Common/Diary/qvCollectFactEffect.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Motion/Tween.h"

ENGINE_TYPE(QV1::qvCollectFactEffect, Engine::Component, MoveToCenterEffectPrefab, DiaryFadeinEffectPrefab,
            MoveToFinishEffectPrefab, PencilEffectPrefab, pencilText, writingSpeed);

namespace QV1 {
namespace {

/// Jumps the finished effect to its end and takes it off its object.
void Finish(const Ref<vxEffect>& effect) {
    if (!effect) return;
    effect->StopEffect();
    effect->DestroyAll();
}

} // namespace

void qvCollectFactEffect::OnFirstFrame() {
    diary = &Owner();
    visual_ = Owner().GetComponent<CollectionVisual>();
    if (visual_) visual_->OnItemsShown.Add(this, &qvCollectFactEffect::OnItemsShown);
}

void qvCollectFactEffect::OnDestroy() { Unsubscribe(); }

void qvCollectFactEffect::Unsubscribe() {
    if (visual_) visual_->OnItemsShown.Remove(this, &qvCollectFactEffect::OnItemsShown);
}

void qvCollectFactEffect::Initialize() {
    collection = visual_ ? visual_->collection : nullptr;
    item = collection ? collection->GetNewItemInCollection(/*bOnlyJustCollected=*/false) : nullptr;
    // A cleared item is the sign for OnItemsShown not to play: nothing is new, or notifications
    // are off for the item or its collection.
    if (!item || !item->NotificationEnabled() || !collection->IsNotificationEnabled()) {
        item = nullptr;
        return;
    }
    const Ref<CollectionItemPlace> place = Owner().GetComponentInChildren<CollectionItemPlace>(Inactive::Include);
    const Ref<SceneObject> first = place ? place->Owner().Child(0) : nullptr;
    // The card is the child "Background" of the place's first child. Its parent is remembered now,
    // because the flight moves it elsewhere.
    itemObject = first ? first->FindChild("Background") : nullptr;
    itemParent = itemObject ? itemObject->Parent() : nullptr;
}

void qvCollectFactEffect::OnItemsShown(std::vector<Ref<CollectionItem>> /*items*/) {
    // Unsubscribing first makes this a single chance: later showings do not start the flight, even
    // if there was nothing to play this time.
    Unsubscribe();
    Initialize();
    if (item && itemObject && itemParent) StartEffect();
}

void qvCollectFactEffect::StartEffect() {
    const Ref<GameManager> game = GameManager::Instance();
    // In single level mode the card simply stays where it is.
    if (game && game->IsSingleLevelMode()) return;
    SetinitialPosition();
    MoveToCenter();
}

void qvCollectFactEffect::SetinitialPosition() {
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(itemObject);
    // Without a gesture manager or a camera the card is not moved, and the flight begins from its
    // own place.
    if (!itemObject || !gestures || !camera) return;
    const Vec3 world = camera->ScreenToWorld(gestures->LastClickPosition);
    // Only x and y come from the tap; z is set to 0 whatever depth the camera conversion gives.
    itemObject->SetPosition({world.x, world.y, 0});
}

bool qvCollectFactEffect::PlayThen(Ref<vxEffect> effect, Ref<SceneObject> target, void (qvCollectFactEffect::*next)()) {
    if (!effect || !target) return false;
    // Keeps the effect applied to the target, not the template, since this is what the next step
    // must stop and remove.
    running_ = effect->ApplyForObject(target);
    if (!running_) return false;
    running_->SetIgnoreTimeScale(true);
    running_->StartEffect();
    running_->WaitForAnimation(Callback<>(this, next));
    return true;
}

void qvCollectFactEffect::MoveToCenter() {
    // The template is checked before the diary is hidden, since the diary is shown again only
    // after this effect ends.
    if (!itemObject || !diary || !MoveToCenterEffectPrefab) return;
    // The card must leave the diary before the diary is hidden, or it would vanish with it.
    // Keeping the world pose leaves it at the tapped point.
    itemObject->SetParent(diary->Parent(), Keep::WorldPose);
    diary->SetActive(false);
    PlayThen(MoveToCenterEffectPrefab, itemObject, &qvCollectFactEffect::CenterReached);
}

void qvCollectFactEffect::DiaryFadein(Ref<vxEffect> finished) {
    Finish(finished);
    // The diary has to be active again before its fade effect starts on it.
    if (diary) diary->SetActive(true);
    PlayThen(DiaryFadeinEffectPrefab, diary, &qvCollectFactEffect::FadeinDone);
}

void qvCollectFactEffect::MoveToFinish(Ref<vxEffect> finished) {
    Finish(finished);
    // Back under its own parent but still at the centre of the screen, so the last effect has a
    // distance to cover.
    if (itemObject && itemParent) itemObject->SetParent(itemParent, Keep::WorldPose);
    PlayThen(MoveToFinishEffectPrefab, itemObject, &qvCollectFactEffect::FinishReached);
}

void qvCollectFactEffect::Pencil(Ref<vxEffect> finished) {
    Finish(finished);
    running_ = nullptr;
    if (pencilText.empty() || !PencilEffectPrefab) return;
    vxEffect::InstantiateEffect(PencilEffectPrefab, &Owner(), true, false);
    // From here OnFrame watches for a press; before the writing starts a press does nothing.
    pencilTween = true;
}

void qvCollectFactEffect::OnFrame() {
    if (pencilTween && Mouse::IsPrimaryHeld()) StopPencil();
}

void qvCollectFactEffect::StopPencil() {
    Tweens::CompleteAll();
    // Cleared so that a button still held does not complete the tweens again on the following
    // frames.
    pencilTween = false;
}

} // namespace QV1
