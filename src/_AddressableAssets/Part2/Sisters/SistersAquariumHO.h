#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
class advActionMB;
class advHOController;
class advHOItem;
} // namespace Adv

namespace VX {
class DragableObject;
class TutorialStage;
} // namespace VX

namespace QV1 {

/// The dry aquarium on the sideboard, searched as the house's first hidden-object scene: its guided tutorial walks
/// the player through a plain find, the flower that shows once watered, the elephant behind the seed box's lid, and
/// the hint button. Each stage is picked from what is still to do, so the tutorial follows the player's own order.
class SistersAquariumHO : public Component {
public:
    static constexpr const char* TutorialName = "HiddenObject";
    static constexpr const char* WateringCanName = "drag_HSA_wateringcan";
    static constexpr const char* BoxZoom = "Sisters_Aquarium_Boxsend";
    static constexpr int32_t FlowerLabelTarget = 100;
    static constexpr int32_t ElephantLabelTarget = 101;

    /// The pot watered with the can: the flower shows.
    Ref<advActionMB> flowerAction;
    Ref<VX::DragableObject> wateringcan;
    /// The seed box opened: its close-up holds the elephant.
    Ref<advActionMB> boxsendAction;
    /// The scene's hidden-object controller, found when the scene starts.
    Ref<advHOController> HOController;
    /// Set for the two frames after an action, while the scene settles before the next stage is picked.
    bool lockTutorial = false;

    /// The stage that fits what is still to do, with the object being dragged; none when nothing is left to show.
    Ref<VX::TutorialStage> GetFirstAvailableStage(Ref<VX::DragableObject> dragged);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void NewStage(Ref<VX::DragableObject> dragged);
    void MarkWateringDone();
    /// Closes the seed box's close-up once the elephant is taken from it, so the search goes on in the tank.
    void CloseBox();
    Routine SettleThenNewStage();

    void HandleStageBegin();
    void HandleHint(Ref<SceneObject> item, Ref<SceneObject> inventoryItem, bool move);
    void HandleItemFound(Ref<advHOItem> item);
    void HandleItemActivated(Ref<advHOItem> item);
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleDragEnd(Ref<VX::DragableObject> dragable);
    void HandleActionExecute(Ref<advAction> action);
    void HandleActionFinish(Ref<advAction> action);
};

} // namespace QV1
