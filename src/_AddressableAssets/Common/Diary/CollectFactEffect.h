#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine::UI {
class Button;
}
namespace VX {
class Collection;
class CollectionItem;
class CollectionItemPlace;
class CollectionVisual;
class vxEffect;
} // namespace VX

namespace RH1 {
using namespace QV1;

class TextPrintingEffect;

/// On a diary page's fact view: the newest fact, shown first, flies from where the player last tapped to the middle
/// of the screen while the diary is hidden, the diary fades back, the card slides into its place and its text types
/// out. It plays once per view, never in a replay. While it plays the interface zoom, the scene's shared buttons and
/// the card's own buttons are locked; they are released when it ends, stops early or goes.
class CollectFactEffect : public Component {
public:
    static constexpr float MoveToFinishSeconds = 0.5f;

    Ref<vxEffect> MoveToCenterEffectPrefab;
    Ref<vxEffect> DiaryFadeinEffectPrefab;
    /// The typing sound.
    Ref<vxEffect> PencilEffectPrefab;
    Ref<CollectionItemPlace> FactPlace;
    Ref<CollectionItem> item;
    Ref<Collection> collection;
    /// The card: the child "Background" of the place's first child.
    Ref<SceneObject> itemObject;
    Ref<SceneObject> itemParent;
    Ref<TextPrintingEffect> TextEffect;
    Ref<SceneObject> diary;
    Vec3 prevPos{0, 0, 0};
    Ref<CollectionVisual> MyVisual;
    std::vector<Ref<UI::Button>> DisabledButtons;
    int SiblingIndex = 0;

    void OnItemsShown(std::vector<Ref<CollectionItem>> items);
    void Initialize();
    void StartEffect();
    void SetinitialPosition();
    void MoveToCenter();
    void DiaryFadein(Ref<vxEffect> finished);
    void MoveToFinish(Ref<vxEffect> finished);
    void DisableInteractions();
    void EnableInteractions();
    void OnMoveFinish();
    /// The effect holds its locks now.
    bool IsPlaying() const { return locked_; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Lets go of everything the effect locked; safe to call more than once.
    void ReleaseLocks();
    /// Ends a flight that cannot go on: the card back in its place, the diary shown, the text whole, locks released.
    void Abort();
    void CenterReached();
    void FadeinDone();

    bool locked_ = false;
    /// The effect being waited for; the flight goes on from the callbacks of the card's and the diary's effects,
    /// because the view itself is hidden with the diary while the card flies.
    Ref<vxEffect> running_;
};

} // namespace RH1
