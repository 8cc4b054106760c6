/*
 * Keeps track of which part lies in one section of the board. OnCreate puts the authored part
 * under the section and records its pose, SelectItemsPart finds the part that lies there after a
 * turn, and SetCorrectItemsPart goes back to the recorded pose. ItemsPartPos is the centre of each
 * search and is moved by each find.
 */
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"

#include "AdvEngine/Minigames/SectionRotation/SectionRotationController.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationRules.h"

ENGINE_TYPE(Minigames::SectionRotationSection, Engine::Component, ItemsPart);

namespace Minigames {

void SectionRotationSection::OnCreate() {
    if (!ItemsPart) {
        Log::Error("SectionRotationSection " + Owner().Name() + " ItemsPart is not selected!", &Owner());
    } else {
        // Parented before the pose is read, so that CorrectPos is relative to the section.
        ItemsPart->SetParent(&Owner(), Keep::WorldPose);
        CorrectPart = ItemsPart;
        CorrectPos = ItemsPart->LocalPosition();
        CorrectRotation = ItemsPart->Rotation();
    }
    MyController = Owner().GetComponentInParents<SectionRotationController>(Inactive::Include);
    if (!MyController) {
        Log::Error("Plate " + Owner().Name() +
                       " need to have SectionRotationController component in one of his parents",
                   &Owner());
        return;
    }
    if (ItemsPart) ItemsPartPos = ItemsPart->Position2D();
}

bool SectionRotationSection::IsCompleted() const { return ItemsPart == CorrectPart; }

bool SectionRotationSection::SelectItemsPart(const std::vector<Ref<SceneObject>>& parts) {
    std::vector<Vec2> positions;
    positions.reserve(parts.size());
    for (const Ref<SceneObject>& part : parts) {
        // A part that is gone lies nowhere.
        positions.push_back(part ? part->Position2D() : Vec2(std::numeric_limits<float>::infinity()));
    }
    // The first part within reach wins, not the nearest. From (100, 50) a part at (103, 54) is 5
    // away and is taken; one at (110, 50) is exactly 10 away and is not. An infinite position is
    // never within reach.
    const std::optional<size_t> found = SectionRotationRules::PartInSection(positions, ItemsPartPos);
    if (!found) return false;
    ItemsPart = parts[*found];
    ItemsPartPos = positions[*found];
    return true;
}

void SectionRotationSection::SetCorrectItemsPart() {
    if (CorrectPart) {
        // The parent is set first because CorrectPos is a position under the section; the rotation
        // is a world one.
        CorrectPart->SetParent(&Owner(), Keep::WorldPose);
        CorrectPart->SetLocalPosition(CorrectPos);
        CorrectPart->SetRotation(CorrectRotation);
    }
    ItemsPart = CorrectPart;
    if (CorrectPart) ItemsPartPos = CorrectPart->Position2D();
}

} // namespace Minigames
