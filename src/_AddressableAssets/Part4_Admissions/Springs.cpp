/*
 * Draws the spring between Item and Edge by showing the one picture that SpringsRules chooses for
 * the gap, centred and stretched to fit. Moves of any SpringItem bar, and the end of the own bar's
 * move, lead to UpdateSprings, which works everything out afresh from the present positions.
 */
#include "_AddressableAssets/Part4_Admissions/Springs.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "Engine/Physics/Collider2D.h"
#include "_AddressableAssets/Part4_Admissions/SpringItem.h"
#include "_AddressableAssets/Part4_Admissions/SpringsRules.h"

#include <cmath>

ENGINE_TYPE(QV1::Spring, Engine::Component, _collider);
ENGINE_TYPE(QV1::Springs, Engine::Component, SpringsList, Item, Edge);

using Minigames::PuzzleSlider;

namespace QV1 {

void Spring::OnCreate() {
    _collider = Owner().GetComponent<BoxCollider2D>();
    if (!_collider) Log::Error(Owner().Name() + ": Spring: a spring picture needs a box collider for its length", this);
}

// Extents are half sizes, so 1.5 means a length of 3. The bounds are in world space and grow with
// the object's scale, which is why UpdateSprings resets the scale before measuring.
float Spring::Length() const { return _collider ? _collider->WorldBounds().Extents().y * 2 : 0; }

Ref<PuzzleSlider> Springs::ItemSlider() const {
    return Item ? Item->GetComponent<PuzzleSlider>() : Ref<PuzzleSlider>();
}

void Springs::OnEnable() {
    const Ref<PuzzleSlider> slider = ItemSlider();
    if (!slider) return;
    SpringItem::OnMoveSlider.Add(this, &Springs::OnSliderMove);
    slider->OnMoveEnd.Add(this, &Springs::OnSliderMove);
}

void Springs::OnDisable() {
    SpringItem::OnMoveSlider.Remove(this, &Springs::OnSliderMove);
    if (const Ref<PuzzleSlider> slider = ItemSlider()) slider->OnMoveEnd.Remove(this, &Springs::OnSliderMove);
}

void Springs::OnFirstFrame() { UpdateSprings(); }

void Springs::OnSliderMove(Ref<PuzzleSlider> /*slider*/) { UpdateSprings(); }

void Springs::UpdateSprings() {
    if (!Item || !Edge) return;
    const float span = Item->Position().y - Edge->Position().y;
    const float gap = std::abs(span);
    // Each picture is measured at its natural size, shown, as its box is only known then.
    std::vector<float> lengths;
    for (const Ref<Spring>& spring : SpringsList) {
        if (!spring) {
            // An empty slot still gets an entry, because the chosen index is used for both lengths
            // and SpringsList.
            lengths.push_back(INFINITY);
            continue;
        }
        spring->Owner().SetActive(true);
        spring->Owner().SetLocalScale(Vec3(1));
        lengths.push_back(spring->Length());
        spring->Owner().SetActive(false);
    }
    const std::optional<SpringsRules::Fit> fit = SpringsRules::Choose(lengths, gap);
    // Every picture was hidden while being measured, so returning here leaves no spring showing.
    if (!fit || !SpringsList[fit->index] || lengths[fit->index] <= 0) return;
    SceneObject& chosen = SpringsList[fit->index]->Owner();
    chosen.SetActive(true);
    const Vec3 at = chosen.Position();
    // The signed span finds the middle whichever end is higher: Item at 5 and Edge at 2 give 5 -
    // 1.5 = 3.5, while Item at 1 and Edge at 4 give 1 + 1.5 = 2.5.
    chosen.SetPosition(Vec3(at.x, Item->Position().y - span / 2, at.z));
    chosen.SetLocalScale(Vec3(1, fit->scale, 1));
}

} // namespace QV1
