#pragma once

#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/VXEngine/Input/HitTester.h"

#include <optional>
#include <string_view>

namespace VX {
class DragableObject;
}
namespace Adv {
class advActionMB;
}

namespace QV1 {

/// A drag-to-use stage whose close-up opens under a dragged object: dragging an opener over the close-up's zone runs
/// the zone's action, and the object is lifted onto the drag layer so that it stays drawn above the close-up and can
/// be dropped inside it. Starting to drag a closer shuts the open close-up first. A close-up opens at most once a
/// drag. Most scenes have one zone, one opener and at most one closer; those only name them.
class DragZoomAHO : public Minigames::AHOController {
public:
    /// A close-up was opened during the current drag.
    bool bZoomOpened = false;

    /// Runs the executed step of the first live "Close_Zoom" zone, which shuts the open close-up; nothing without one.
    static void CloseOpenZoom();

protected:
    /// The names a one-zone scene reacts to; an empty closer means none.
    struct DragNames {
        std::string_view opener;
        std::string_view closer;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The one close-up zone and its names, for the scenes that have one.
    virtual Ref<Adv::advActionMB> ZoomZone() const { return nullptr; }
    virtual DragNames Names() const { return {}; }

    /// Builds the hit testers of the zones that are set; called when enabled.
    virtual void BuildHitTesters();
    virtual bool IsCloser(std::string_view name) const;
    virtual bool IsPutBack(std::string_view name) const;
    /// One step of a drag that is not yet known to have opened a close-up.
    virtual void DragMove(Ref<VX::DragableObject> dragable);

    /// Opens the zone's close-up when the dragged object lies on it, and lifts the object onto the drag layer.
    bool OpenZoomUnder(Ref<VX::DragableObject> dragable, Ref<Adv::advActionMB> zone,
                       std::optional<VX::HitTester>& tester);
    /// The hit tester of a zone's object, or none (with an error line) when the zone is not set.
    std::optional<VX::HitTester> BuildHitTester(Ref<Adv::advActionMB> zone, std::string_view field) const;

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleDragMove(Ref<VX::DragableObject> dragable);
    void HandleDragEnd(Ref<VX::DragableObject> dragable);

    std::optional<VX::HitTester> zoomTester_;
};

} // namespace QV1
