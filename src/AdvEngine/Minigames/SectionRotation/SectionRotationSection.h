#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames {

class SectionRotationController;

/// A fixed slot on the board: it remembers the picture part authored in it, where and how that part lay, and which
/// part lies in it now. Rings carry the parts from section to section.
class SectionRotationSection : public Component {
public:
    /// Authored: the part lying in the section; afterwards the part lying there now.
    Ref<SceneObject> ItemsPart;
    /// The flat world position of that part when it was last taken.
    Vec2 ItemsPartPos{0, 0};
    Ref<SectionRotationController> MyController;
    /// The authored part.
    Ref<SceneObject> CorrectPart;
    /// The authored part's local position under the section.
    Vec3 CorrectPos{0, 0, 0};
    /// The authored part's world rotation.
    Quat CorrectRotation{1, 0, 0, 0};

    /// The part lying here is the authored one.
    bool IsCompleted() const;
    /// Takes the first of the parts that lies where the section's part was; false, keeping the old one, when none does.
    bool SelectItemsPart(const std::vector<Ref<SceneObject>>& parts);
    /// Puts the authored part back in the section, as authored.
    void SetCorrectItemsPart();

protected:
    void OnCreate() override;
};

} // namespace Minigames
