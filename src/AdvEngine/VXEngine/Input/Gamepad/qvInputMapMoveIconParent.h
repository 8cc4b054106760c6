#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class qvInputMapMoveIcon;

/// The HUD's cross of exit arrows: one slot per direction, open icons at the arrow places, locked ones at theirs.
class qvInputMapMoveIconParent : public Component {
public:
    Vec3 PosLeft{};
    Vec3 PosRight{};
    Vec3 PosUp{};
    Vec3 PosDown{};
    Vec3 ArrowPosLeft{1, -3.4f, 0};
    Vec3 ArrowPosRight{-0.7f, -2.4f, 0};
    Vec3 ArrowPosUp{1.7f, 0, 0};
    Vec3 ArrowPosDown{2, -5.2f, 0};

    /// The enabled crosses, in the order they were enabled.
    static const std::vector<Ref<qvInputMapMoveIconParent>>& InputMapParents() { return *mInputMapParents; }
    static inline StaticEvent<Ref<qvInputMapMoveIconParent>> OnParentHandler;

    void AddIcon(Ref<qvInputMapMoveIcon> icon);
    /// Shows the first open icon of each direction, else its first locked one; hides the rest.
    void CheckIcons();
    const std::vector<Ref<qvInputMapMoveIcon>>& Icons() const { return icons; }

private:
    static inline RunStatic<std::vector<Ref<qvInputMapMoveIconParent>>> mInputMapParents;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> MyTransform;
    std::vector<Ref<qvInputMapMoveIcon>> icons;
};

} // namespace VX
