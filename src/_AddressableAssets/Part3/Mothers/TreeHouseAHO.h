#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

namespace QV1 {

/// The tree house: a piece of the board dragged over the game's place opens its close-up, and the scoop dragged over
/// the coffer opens the coffer's. Taking up one of the two loose pieces shuts an open close-up.
class TreeHouseAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> ZoomMG;
    Ref<Adv::advActionMB> ZoomCoffer;

protected:
    void BuildHitTesters() override;
    bool IsCloser(std::string_view name) const override;
    bool IsPutBack(std::string_view name) const override;
    void DragMove(Ref<VX::DragableObject> dragable) override;

private:
    std::optional<VX::HitTester> ZoomCoffer_hitTester;
    std::optional<VX::HitTester> ZoomMG_hitTester;
};

} // namespace QV1
