#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class ButtonBase;
class Collection;
class CollectionItem;
class CollectionMode;
class CollectionVisual;
class GamepadButton;
} // namespace VX

namespace QV1 {

/// On a tab of a collection view: the tab shown now cannot be pressed again; a tab that is not always visible
/// waits for its collection's first find.
class qvCollectionModeButton : public Component {
public:
    bool AlwaysVisible = true;
    Ref<ButtonBase> MyButton;
    Ref<CollectionVisual> visual;

    void HandleOnModeSelected(Ref<CollectionMode> mode);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Routine ApplyNextFrame(Ref<CollectionMode> mode);
    void Apply(Ref<CollectionMode> mode);
};

/// Hides the controller-button icons of a view's tabs while some tab has nothing to show.
class qvCollectionActivateButtons : public Component {
public:
    std::vector<Ref<CollectionMode>> Modes;
    std::vector<Ref<GamepadButton>> mDisabledBtns;

    void StateUpdate(Ref<CollectionItem> item);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleCollected(Ref<Collection> collection, Ref<CollectionItem> item);
};

} // namespace QV1
