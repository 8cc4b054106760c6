/*
 * Finds the active zones whose runnable action collects into a fact collection, and draws four
 * lines around each. The picture is rebuilt rather than updated: Draw removes the old lines,
 * searches again and outlines every hit. It runs on the first frame, after a scene load and on an
 * executed action, which are moments when the set of zones can change. The event subscriptions
 * last from the first frame until destruction.
 */
#include "AdvEngine/VXEngine/Debug/FactsDrawer.h"

#include "AdvEngine/ActionListCore/Steps/advActionCollectItem.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Layers.h"
#include "Engine/Graphics/LineRenderer.h"

ENGINE_TYPE(VX::FactsDrawer, Engine::Component);

namespace VX {
namespace {

using Adv::advActionCollectItem;
using Adv::advActionMB;

constexpr Rgba kLineColour{0, 1, 1, 1};

// "Facts_Castle" matches by its prefix, while "Journey" has to match in full, so "Journey2" does
// not.
bool IsFactCollection(const std::string& name) { return name.starts_with("Facts_") || name == "Journey"; }

} // namespace

// The search ends at the first fact step, so later steps are neither examined nor logged. The
// action's mark is only set here, never cleared, and the first log line shows its value from
// before this step.
bool FactsDrawer::CollectsFact(advActionMB& zone, Adv::advAction& action) {
    for (const Ref<Adv::advInteraction>& list : zone.Owner().GetComponents<Adv::advInteraction>()) {
        for (const Ref<Adv::Action>& step : list->Steps()) {
            const Ref<advActionCollectItem> collect = step.As<advActionCollectItem>();
            // Steps of other types and collect steps without a collection are passed over.
            if (!collect || !collect->collection) continue;
            const std::string& collection = collect->collection->CollectionName();
            Log::Info(fmt::format("CollectAction Name = {0}, Action name '{1}', IsFact? {2}'", collection,
                                  action.ActionName(), action.IsFact));
            if (!IsFactCollection(collection)) continue;
            Log::Info(fmt::format("CollectFact Name = {0}, Action name '{1}', obj '{2}'", collection,
                                  action.ActionName(), zone.Owner().Name()));
            action.IsFact = true;
            return true;
        }
    }
    return false;
}

std::vector<Ref<advActionMB>> FactsDrawer::FindFactZones() {
    std::vector<Ref<advActionMB>> found;
    // A copy is walked, so a change to the registered list during the loop cannot invalidate the
    // iterators.
    for (const Ref<advActionMB>& zone : std::vector(advActionMB::GetActionsMBList())) {
        if (!zone || !zone->IsActiveAndEnabled()) continue;
        const Ref<Adv::advAction> action = zone->Action();
        // Tested before CollectsFact, which marks and logs, so an action that cannot run now is
        // not marked by this search.
        if (!action || !action->CanExecute()) continue;
        if (CollectsFact(*zone, *action)) found.push_back(zone);
    }
    return found;
}

void FactsDrawer::OnFirstFrame() {
    ScenesLoader::OnSceneLoad.Add(this, &FactsDrawer::HandleSceneLoad);
    Adv::advActionsManager::OnActionExecute.Add(this, &FactsDrawer::HandleActionExecute);
    Draw();
}

void FactsDrawer::OnDestroy() {
    Clear();
    ScenesLoader::OnSceneLoad.Remove(this, &FactsDrawer::HandleSceneLoad);
    Adv::advActionsManager::OnActionExecute.Remove(this, &FactsDrawer::HandleActionExecute);
}

void FactsDrawer::HandleSceneLoad(Ref<RootObject> /*root*/) { Draw(); }

void FactsDrawer::HandleActionExecute(Ref<Adv::advAction> /*action*/) { Draw(); }

void FactsDrawer::Clear() {
    for (const Ref<LineRenderer>& line : lineRenderers) {
        // The whole "FactLine" object goes, not just its renderer, because AddLine makes one
        // object per line.
        if (line) Destroy(Ref<SceneObject>(&line->Owner()));
    }
    lineRenderers.clear();
}

void FactsDrawer::Draw() {
    Clear();
    for (const Ref<advActionMB>& zone : FindFactZones()) Outline(zone->Owner().Position());
}

void FactsDrawer::Outline(Vec3 centre) {
    // With HalfSize 30, a centre at (100, 50) gives a top left corner of (70, 80) and a bottom
    // right one of (130, 20); the depth stays that of the zone.
    const Vec3 topLeft = centre + Vec3(-HalfSize, HalfSize, 0);
    const Vec3 topRight = centre + Vec3(HalfSize, HalfSize, 0);
    const Vec3 bottomRight = centre + Vec3(HalfSize, -HalfSize, 0);
    const Vec3 bottomLeft = centre + Vec3(-HalfSize, -HalfSize, 0);
    AddLine(topLeft, topRight);
    AddLine(topRight, bottomRight);
    AddLine(bottomRight, bottomLeft);
    AddLine(bottomLeft, topLeft);
}

void FactsDrawer::AddLine(Vec3 from, Vec3 to) {
    const Ref<SceneObject> object = SceneObject::Create("FactLine", Ref<SceneObject>(&Owner()));
    // A negative index means there is no such layer, and the object then keeps the one it was
    // created with.
    if (const int layer = Layers::Index("FX top"); layer >= 0) object->SetLayer(layer);
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    // The end points come from the zone's world position, so they must not be read relative to
    // this object's parent.
    line->WorldSpace = true;
    line->Points = {from, to};
    line->Width = LineWidth;
    line->SetColor(kLineColour);
    lineRenderers.push_back(line);
}

} // namespace VX
