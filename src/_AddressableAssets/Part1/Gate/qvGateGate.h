#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {
class RootObject;
class SceneOperationBase;
} // namespace VX

namespace QV1 {

/// The convent gate: shows once how to open the diary, and, with a gamepad and more than one item held, once how
/// to scroll the inventory strip.
class qvGateGate : public Component {
public:
    static constexpr const char* Location = "Gate_Gate";
    static constexpr const char* DiaryTutorialName = "Diary";
    static constexpr const char* InventoryTutorialName = "InventoryList";
    static constexpr const char* DiaryScene = "Diary_Gate";
    static constexpr const char* DiaryStartedVar = "DiaryTutorialStarted";
    static constexpr const char* InventoryShownVar = "bInventoryScrollTutorialShown";

    void ShowInventoryScrollTutorialIfNeed();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Routine StartDiaryTutorial();
    void OnSceneLoad(Ref<VX::RootObject> root);
    void OnZoomClose(Ref<VX::RootObject> root, std::shared_ptr<VX::SceneOperationBase> operation);
    void OnInventoryScroll();
    void OnGamepadActivate(bool active);

    bool subscribed_ = false;
};

} // namespace QV1
