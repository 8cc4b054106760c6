/*
 * Matches the zones of two pictures by name and draws the finds on both. Starting the minigame
 * lists the zones twin beside twin and hands them to the base controller, which keeps the unfound
 * ones, listens to their taps and saves the finds. ShowFound then redraws marks and tally from the
 * saved flags and the remaining count, so it has to run after the base has done its part. The
 * pictures carry this same object as a click handler, so a tap is first sorted into picture or
 * zone.
 */
#include "AdvEngine/Minigames/FindDifference/mgDifferencePictures.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

ENGINE_TYPE(Minigames::mgDifferencePictures, Minigames::mgFindDifferenceController, FirstPicture, SecondPicture, Tally,
            MissSound);

namespace Minigames {
namespace {

constexpr float kRevealSeconds = 1.2f;

bool IsZone(const Ref<SceneObject>& object) { return object && object->GetComponent<ClickableObject>(); }

/// The zones among the picture's own children.
std::vector<Ref<SceneObject>> ZonesOf(const Ref<SceneObject>& picture) {
    std::vector<Ref<SceneObject>> zones;
    if (!picture) return zones;
    for (const Ref<SceneObject>& child : picture->Children()) {
        if (IsZone(child)) zones.push_back(child);
    }
    return zones;
}

Ref<SceneObject> TwinIn(const Ref<SceneObject>& picture, const SceneObject& zone) {
    if (!picture) return nullptr;
    const Ref<SceneObject> twin = picture->FindChild(zone.Name());
    // A child of the right name but without a clickable is no twin.
    return IsZone(twin) ? twin : nullptr;
}

} // namespace

void mgDifferencePictures::OnCreate() {
    mgFindDifferenceController::OnCreate();
    if (!FirstPicture || !SecondPicture) {
        Log::Error("mgDifferencePictures " + Owner().Name() + ": a picture is not set", this);
    } else if (FirstPicture->Name() == SecondPicture->Name()) {
        Log::Error("mgDifferencePictures " + Owner().Name() + ": both pictures are called " + FirstPicture->Name() +
                       ", so their zones share one saved find",
                   this);
    }
    // A picture without a clickable is passed over; taps on it then make no miss sound.
    for (const Ref<SceneObject>& picture : {FirstPicture, SecondPicture}) {
        const Ref<ClickableObject> clickable = picture ? picture->GetComponent<ClickableObject>() : nullptr;
        if (clickable) clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
}

void mgDifferencePictures::OnDestroy() {
    for (const Ref<SceneObject>& picture : {FirstPicture, SecondPicture}) {
        const Ref<ClickableObject> clickable = picture ? picture->GetComponent<ClickableObject>() : nullptr;
        // The picture's list holds a reference to this controller, so it is taken out here; the
        // base leaves only the zones it listed.
        if (clickable) std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
    mgFindDifferenceController::OnDestroy();
}

std::vector<Ref<SceneObject>> mgDifferencePictures::PairedZones() {
    std::vector<Ref<SceneObject>> zones;
    const auto alone = [&](const Ref<SceneObject>& zone) {
        Log::Error("mgDifferencePictures " + Owner().Name() + ": the zone " + zone->Path() +
                       " has no twin of its name in the other picture",
                   this);
        // Listing it twice keeps the step of two: three pairs and one lone zone give 8 entries,
        // which count as 4 differences.
        zones.insert(zones.end(), {zone, zone});
    };
    for (const Ref<SceneObject>& zone : ZonesOf(FirstPicture)) {
        if (const Ref<SceneObject> twin = TwinIn(SecondPicture, *zone)) {
            zones.insert(zones.end(), {zone, twin});
        } else {
            alone(zone);
        }
    }
    for (const Ref<SceneObject>& zone : ZonesOf(SecondPicture)) {
        // The first loop has already listed the zones that have twins, so this one adds just the
        // lone ones.
        if (!TwinIn(FirstPicture, *zone)) alone(zone);
    }
    return zones;
}

void mgDifferencePictures::SetMinigameActive(bool bActive) {
    mgFindDifferenceController::SetMinigameActive(bActive);
    if (!bActive) return;
    const std::vector<Ref<SceneObject>> zones = PairedZones();
    // Counts found differences too, while the base drops them from its list; ShowFound needs both
    // numbers.
    differences_ = zones.size() / 2;
    SetClickableZones(zones);
    ShowFound();
}

bool mgDifferencePictures::ClickedHandler(Ref<ClickableObject> obj) {
    // The base passes a zone's tap on to the virtual ClickHandler, so it comes back to the
    // override below.
    if (!IsPicture(obj->Owner())) return mgFindDifferenceController::ClickedHandler(obj);
    if (IsStarted() && MissSound) MissSound->PlayMe();
    return true;
}

bool mgDifferencePictures::IsPicture(const SceneObject& object) const {
    return &object == FirstPicture.Get() || &object == SecondPicture.Get();
}

bool mgDifferencePictures::ClickHandler(Ref<ClickableObject> obj) {
    // The base must go first: it saves the flags and switches off the zones that ShowFound reads.
    const bool consumed = mgFindDifferenceController::ClickHandler(obj);
    ShowFound();
    return consumed;
}

void mgDifferencePictures::ShowFound() {
    // Taken from the pictures again, because clickable_zones lacks what was found before this
    // start.
    std::vector<Ref<SceneObject>> zones = ZonesOf(FirstPicture);
    const std::vector<Ref<SceneObject>> second = ZonesOf(SecondPicture);
    zones.insert(zones.end(), second.begin(), second.end());
    for (const Ref<SceneObject>& zone : zones) ShowMark(zone, IsZoneFinded(zone));
    // With 5 differences and 2 remaining, found is 3 and Tally 0 to 2 show. The min keeps the
    // unsigned subtraction from wrapping.
    const size_t found = differences_ - std::min(differences_, static_cast<size_t>(GetRemainCount()));
    for (size_t i = 0; i < Tally.size(); ++i) {
        if (Tally[i]) Tally[i]->SetActive(i < found);
    }
}

void mgDifferencePictures::ShowMark(const Ref<SceneObject>& zone, bool shown) {
    if (const Ref<SceneObject> mark = zone->FindChild("Mark")) mark->SetActive(shown);
}

Wait mgDifferencePictures::OnSkip() {
    for (const Ref<SceneObject>& picture : {FirstPicture, SecondPicture}) {
        for (const Ref<SceneObject>& zone : ZonesOf(picture)) ShowMark(zone, true);
    }
    // The tally stays as it was; without an effect the marks are shown for kRevealSeconds.
    if (SkipEffect) return mgFindDifferenceController::OnSkip();
    return Seconds(kRevealSeconds);
}

} // namespace Minigames
