#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace Engine {
class Camera;
namespace UI {
class Image;
}
} // namespace Engine

namespace VX {
class DragableObject;
}

namespace Adv {

class advInventoryItem;
class advInventoryItemPlace;

/// The on-screen view of an inventory item: its picture and the drag component that carries it onto zones. A dragged
/// object that carries one is an inventory item; its object bears the item's name.
class advInventoryItemVisual : public Component, public IZoneOverHandler {
public:
    /// The item shown.
    Ref<advInventoryItem> InventoryItem;
    /// The camera that draws the view, found on first need.
    Ref<Engine::Camera> vxCamera;
    Ref<advInventoryItemPlace> InventoryItemPlace;
    /// Further pictures shown and hidden with the main one.
    std::vector<Ref<UI::Image>> AdditionalSprites;

    /// The drag component on the same object, looked up once.
    Ref<DragableObject> GetDrag();
    /// The picture on the same object, looked up once.
    Ref<UI::Image> GetSprite();
    /// The camera that draws the view; none when no camera sees its layer.
    Ref<Engine::Camera> GetCamera();
    /// Where the view is, in screen pixels.
    Vec3 GetInInventoryPosition();
    /// Shows or hides and makes draggable or not; an item still in parts never drags.
    void SetEnabled(bool bEnabled, bool bHide);
    /// With bHide the pictures follow bVisible, else they all show.
    void SetVisible(bool bVisible, bool bHide);
    /// The drag component exists and is enabled.
    bool IsEnabled();
    /// Inventory views handle their own hover.
    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<UI::Image> itemSprite_;
    Ref<DragableObject> dragItem_;
};

} // namespace Adv
