#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingController.h"

#include <string>

namespace Adv {
class advInventoryItem;
class advInventoryItemVisual;
} // namespace Adv

namespace Minigames {

/// A scratch-off whose tool may be an inventory item's picture in the strip: once the strip shows `currentItem`, that
/// picture is dragged over the cover, its descendant `currentItemTransformName` the working point. Without an item the
/// authored tool is used. Its own erase step does nothing; the variants bring theirs.
class mgHatchingInventoryController : public mgHatchingController {
public:
    std::string currentInventoryName;
    Ref<Adv::advInventoryItem> currentItem;
    std::string currentItemTransformName;
    bool isActive = false;

    void DoHatchingWork(int32_t /*x*/, int32_t /*y*/, bool /*wasInside*/) override {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The gameplay menu has shown: the strip may now hold the item's picture.
    void OnMenuShow(bool reloaded);
    void HandleOnVisualItemCreated(Ref<Adv::advInventoryItemVisual> visual);
    /// The picture becomes the tool.
    void InitInventoryItem(Ref<Adv::advInventoryItemVisual> visual);
};

} // namespace Minigames
