/*
 * Draws the progress of the pack downloads and switches between the waiting, loading and complete
 * displays. AdditionalContent's events drive it: a start picks the part and recounts what is
 * loaded, progress adds the running pack's share, and an end leads back to waiting, on to the next
 * part or to completion. FullDownloadedSize holds finished packs, DownloadedSize adds the running
 * one, and SetProgress draws the latter. Visuals register in a shared list, from which a new one
 * can take over the state of another. The last routines play made-up progress for testing.
 */
#include "AdvEngine/VXEngine/ContentPacks/Visual/DownloadProgressVisual.h"

#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

#include "Engine/Motion/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

ENGINE_RECORD(VX::DownloadContentPart, Package, size, Image, Label);
ENGINE_ENUM(VX::DownloadProgressVisual::VisualStates, None, Waiting, Loading, Complete);
ENGINE_TYPE(VX::DownloadProgressVisual, Engine::Component, CommonProgress, CommonPartsProgress, CommonProgressLabel,
            DownloadContentParts, WaitLabel, ErrorLabel, DownloadAnim, DownloadCompleteAnim, ProgressBack,
            ProgressColorNormal, ProgressColorError, TextColorNormal, TextColorError, RestartTextTime,
            StartTestProgressBar, TestLoaderUp);

namespace VX {
namespace {

RunStatic<std::vector<Ref<DownloadProgressVisual>>> visuals;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Copies of the returned callback share one flag, so only the first call gets through. The flag is
// set before the call, so a call made from inside `callback` does nothing either.
Callback<> Once(Callback<> callback) {
    auto called = std::make_shared<bool>(false);
    return Callback<>([called, callback] {
        if (!std::exchange(*called, true)) callback();
    });
}

/// Shares of the total; nothing while the total is not known yet.
float Fraction(float part, float total) { return total > 0 ? part / total : 0; }

} // namespace

const std::vector<Ref<DownloadProgressVisual>>& DownloadProgressVisual::GetCurrentVisualProgresses() {
    return *visuals;
}

void DownloadProgressVisual::OnCreate() {
    visuals->push_back(this);
    CheckActive();
}

void DownloadProgressVisual::OnFirstFrame() {
    if (CommonProgressLabel) CommonProgressText = vxText::Create(CommonProgressLabel);
    StartRoutine(InitializeProgress());
    HideAllLabels();
    // Load events are subscribed to only at the end of this method, so a load already under way is
    // learned from another visual, if there is one.
    if (const Ref<DownloadProgressVisual> another = GetAnotherProgressVisual()) SynchronizeWith(*another);
    switch (CurrentState) {
    case VisualStates::None:
    case VisualStates::Waiting: ShowWaitingState(); break;
    case VisualStates::Loading: ShowLoadingState(ContentIsLoading, /*restart=*/false); break;
    case VisualStates::Complete: ShowCompleteState(Callback<>(this, &DownloadProgressVisual::Complete)); break;
    }
    SetProgress();
    AdditionalContent::OnStartLoadHandler.Add(this, &DownloadProgressVisual::AdditionalContent_OnStartLoad);
    AdditionalContent::OnLoadProgressHandler.Add(this, &DownloadProgressVisual::AdditionalContent_OnLoadProgress);
    AdditionalContent::OnEndLoadHandler.Add(this, &DownloadProgressVisual::AdditionalContent_OnEndLoad);
}

void DownloadProgressVisual::OnDestroy() {
    // The list holds a reference to each visual, so a destroyed one must leave it, or a later
    // visual could copy its state.
    std::erase(*visuals, Ref<DownloadProgressVisual>(this));
    AdditionalContent::OnStartLoadHandler.Remove(this, &DownloadProgressVisual::AdditionalContent_OnStartLoad);
    AdditionalContent::OnLoadProgressHandler.Remove(this, &DownloadProgressVisual::AdditionalContent_OnLoadProgress);
    AdditionalContent::OnEndLoadHandler.Remove(this, &DownloadProgressVisual::AdditionalContent_OnEndLoad);
}

void DownloadProgressVisual::CheckActive() { Owner().SetActive(!IsAllContentLoaded()); }

// An entry without a package counts as not loaded and so prevents completion, while an empty list
// counts as all loaded.
bool DownloadProgressVisual::IsAllContentLoaded() const {
    return std::ranges::all_of(DownloadContentParts, [](const DownloadContentPart& part) {
        return part.Package && AdditionalContent::GetPackageLoadingState(part.Package) == LoadContentState::Loaded;
    });
}

Routine DownloadProgressVisual::InitializeProgress() {
    co_await Until([] { return AdditionalContent::IsInited(); });
    CommonSize = AdditionalContent::GetCommonContentSize();
    FullDownloadedSize = 0;
    float start = 0;
    for (DownloadContentPart& part : DownloadContentParts) {
        part.size = AdditionalContent::GetContentSizeByPartType(part.Package);
        if (part.Package && AdditionalContent::GetPackageLoadingState(part.Package) == LoadContentState::Loaded) {
            FullDownloadedSize += part.size;
        }
        const float fill = Fraction(part.size, CommonSize);
        if (part.Image) {
            // Each segment is turned by the shares before it: with a total of 1000 and parts of
            // 250 and 750, the first fills 0.25 at 0 degrees and the second 0.75 at -90.
            part.Image->Owner().SetLocalEulerAngles({0, 0, -(start * 360)});
            part.Image->SetFillAmount(fill);
        }
        start += fill;
    }
    DownloadedSize = FullDownloadedSize;
}

void DownloadProgressVisual::HideAllLabels() {
    // The restart text routine is stopped first, or it would later switch a part's label back on.
    std::exchange(RestartCoroutine, nullptr).Stop();
    for (const DownloadContentPart& part : DownloadContentParts) SetShown(part.Label, false);
    SetShown(WaitLabel, false);
    SetShown(ErrorLabel, false);
}

Ref<DownloadProgressVisual> DownloadProgressVisual::GetAnotherProgressVisual() const {
    for (const Ref<DownloadProgressVisual>& visual : *visuals) {
        if (visual && visual != this) return visual;
    }
    return nullptr;
}

void DownloadProgressVisual::SynchronizeWith(const DownloadProgressVisual& source) {
    FullDownloadedSize = source.FullDownloadedSize;
    DownloadedSize = source.DownloadedSize;
    // The other visual may list its parts in another order, so the part is found again by its
    // package. A package not listed here leaves no part loading.
    ContentIsLoading =
        source.ContentIsLoading ? PartOf(source.DownloadContentParts[*source.ContentIsLoading].Package) : std::nullopt;
    CurrentState = source.CurrentState;
}

void DownloadProgressVisual::ShowWaitingState() {
    CurrentState = VisualStates::Waiting;
    SetColors(ProgressColorError, TextColorError);
    SetShown(WaitLabel, !IsAllContentLoaded());
    SetAnimTrigger("Stop");
    SetShown(ErrorLabel, false);
    SetAnimTrigger("Stop");
}

// Without a part nothing changes, not even the state. With `restart`, ShowRestartText shows the
// error label in place of the part's label for a while; the old routine is stopped first so that
// two do not switch the same labels.
void DownloadProgressVisual::ShowLoadingState(std::optional<size_t> part, bool restart) {
    if (!part) return;
    CurrentState = VisualStates::Loading;
    SetColors(ProgressColorNormal, TextColorNormal);
    SetShown(DownloadContentParts[*part].Label, true);
    SetShown(WaitLabel, false);
    if (restart) {
        RestartCoroutine.Stop();
        RestartCoroutine = StartRoutine(ShowRestartText(*part));
    }
    SetAnimTrigger("Run");
}

// Completion comes from the end of the animation or from CompleteFallback, whichever is first, and
// Once holds back the other. With no completion animator it is reported at once.
void DownloadProgressVisual::ShowCompleteState(CompleteDelegate completed) {
    CurrentState = VisualStates::Complete;
    SetColors(ProgressColorNormal, TextColorNormal);
    SetShown(WaitLabel, false);
    SetShown(ErrorLabel, false);
    SetAnimTrigger("Stop");
    const Callback<> once = Once(completed);
    // Started first: the callback may deactivate this object, after which nothing starts on it.
    StartRoutine(CompleteFallback(once));
    if (!DownloadCompleteAnim) return once();
    const Ref<vxEffect> effect = DownloadCompleteAnim->Owner().AddComponent<vxEffect>();
    DownloadCompleteAnim->SetTrigger("Final");
    effect->WaitForAnimation(once);
}

// The argument is not used: the bar shows DownloadedSize, which must be set beforehand. For 250000
// of 1000000 the main bar fills 0.25, the parts image 0.75, and the label reads 250/1000. The
// division drops the remainder, so 1999 shows as 1.
void DownloadProgressVisual::SetProgress(float) {
    const float fraction = Fraction(DownloadedSize, CommonSize);
    if (CommonProgress) CommonProgress->SetFillAmount(fraction);
    if (CommonPartsProgress) CommonPartsProgress->SetFillAmount(1 - fraction);
    if (CommonProgressText) {
        CommonProgressText->SetText(
            fmt::format("{}/{}", static_cast<int64_t>(DownloadedSize) / 1000, static_cast<int64_t>(CommonSize) / 1000));
    }
}

void DownloadProgressVisual::OnStartLoad(Ref<AddressableContentPackage> pack) {
    // This has to be compared before ContentIsLoading is reset. A failed load leaves it set, so a
    // new start of the same pack counts as a restart; a successful one clears it.
    const bool restart = ContentIsLoading && DownloadContentParts[*ContentIsLoading].Package == pack;
    ContentIsLoading = std::nullopt;
    // Counted afresh from the packs already loaded, so a pack that is only now starting is left
    // out.
    FullDownloadedSize = 0;
    for (size_t index = 0; index < DownloadContentParts.size(); ++index) {
        const DownloadContentPart& part = DownloadContentParts[index];
        if (part.Package == pack) ContentIsLoading = index;
        if (part.Package && AdditionalContent::GetPackageLoadingState(part.Package) == LoadContentState::Loaded) {
            FullDownloadedSize += part.size;
        }
    }
    HideAllLabels();
    ShowLoadingState(ContentIsLoading, restart);
}

void DownloadProgressVisual::OnLoad(float progress) { SetProgress(progress); }

void DownloadProgressVisual::OnEndLoad(bool success, Ref<AddressableContentPackage> pack) {
    StartRoutine(EndLoadHandler(success, pack));
}

Routine DownloadProgressVisual::EndLoadHandler(bool success, Ref<AddressableContentPackage> pack) {
    co_await Seconds(0.5f);
    if (success || IsAllContentLoaded()) {
        // The count in OnStartLoad leaves out a pack that was not loaded yet, so its size is added
        // now.
        FullDownloadedSize += AdditionalContent::GetContentSizeByPartType(pack);
        DownloadedSize = FullDownloadedSize;
        ContentIsLoading = std::nullopt;
        HideAllLabels();
        SetProgress();
        if (IsAllContentLoaded()) ShowCompleteState(Callback<>(this, &DownloadProgressVisual::Complete));
    } else {
        HideAllLabels();
        ShowWaitingState();
    }
    SetAnimTrigger("Stop");
}

void DownloadProgressVisual::UpdateProgress(Ref<AddressableContentPackage> pack, float progress) {
    // Worked out from the finished total each time, not added up, so a repeated event changes
    // nothing: 300000 finished and half of a 200000 pack give 400000.
    DownloadedSize = FullDownloadedSize + AdditionalContent::GetContentSizeByPartType(pack) * progress;
    SetProgress();
}

void DownloadProgressVisual::AdditionalContent_OnStartLoad(Ref<AddressableContentPackage> pack) { OnStartLoad(pack); }

void DownloadProgressVisual::AdditionalContent_OnLoadProgress(Ref<AddressableContentPackage> pack, float progress) {
    // Progress can be the first this visual hears of a load, for instance when it appeared in the
    // middle of one, so the start is made up for here.
    if (!ContentIsLoading || DownloadContentParts[*ContentIsLoading].Package != pack) OnStartLoad(pack);
    UpdateProgress(pack, progress);
}

void DownloadProgressVisual::AdditionalContent_OnEndLoad(bool success, Ref<AddressableContentPackage> pack,
                                                         std::string) {
    // A visual switched off has nothing to show until it is shown again, when it starts afresh.
    if (Owner().IsActiveInHierarchy()) OnEndLoad(success, pack);
}

std::optional<size_t> DownloadProgressVisual::PartOf(const Ref<AddressableContentPackage>& pack) const {
    for (size_t index = 0; index < DownloadContentParts.size(); ++index) {
        if (DownloadContentParts[index].Package == pack) return index;
    }
    return std::nullopt;
}

void DownloadProgressVisual::SetColors(Rgba back, Rgba text) {
    if (ProgressBack) ProgressBack->SetColor(back);
    if (!CommonProgressLabel) return;
    // Inactive labels are coloured too, so one that is shown later already has the right colour.
    for (const Ref<UI::Text>& label : CommonProgressLabel->GetComponentsInChildren<UI::Text>(Inactive::Include)) {
        label->SetColor(text);
    }
}

void DownloadProgressVisual::SetAnimTrigger(std::string_view trigger) const {
    if (DownloadAnim) DownloadAnim->SetTrigger(trigger);
}

void DownloadProgressVisual::Complete() {
    // Listeners are called while this object is still active; switching it off comes last.
    OnComplete.Raise();
    Owner().SetActive(false);
}

Routine DownloadProgressVisual::ShowRestartText(size_t part) {
    SetShown(ErrorLabel, true);
    SetShown(DownloadContentParts[part].Label, false);
    co_await Seconds(RESTART_TEXT_SECONDS);
    SetShown(ErrorLabel, false);
    SetShown(DownloadContentParts[part].Label, true);
}

Routine DownloadProgressVisual::CompleteFallback(CompleteDelegate completed) {
    co_await Seconds(COMPLETE_FALLBACK_SECONDS);
    completed();
}

Ref<AddressableContentPackage> DownloadProgressVisual::TestPack(bool last) const {
    const std::vector<Ref<AddressableContentPackage>> packs = AdditionalContent::LoadPacksQueue();
    // The second pack of the queue needs at least two entries, the last one needs one; otherwise
    // there is no test pack.
    if (packs.empty() || (!last && packs.size() < 2)) return nullptr;
    return last ? packs.back() : packs[1];
}

void DownloadProgressVisual::StartTestProgressBar() {
    Owner().SetActive(true);
    StartRoutine(TestProgressBarIe());
}

Routine DownloadProgressVisual::TestProgressBarIe() {
    co_await Seconds(2);
    OnStartLoad(TestPack(false));
    co_await Seconds(1);
    TestLoaderUp();
}

void DownloadProgressVisual::TestLoaderUp() {
    StartRoutine(WaitLoad());
    StartRoutine(RealUpdate());
}

// Plays the part of the real load: 0.5 after 3 seconds, 0.9 after 6 and 1 after 7. Setting _isEnd
// stops WaitLoad, so the final progress and the end are reported from here.
Routine DownloadProgressVisual::RealUpdate() {
    co_await Seconds(3);
    _realProgress = 0.5f;
    co_await Seconds(3);
    _realProgress = 0.9f;
    co_await Seconds(1);
    _realProgress = 1;
    _isEnd = true;
    UpdateProgress(TestPack(false), 1);
    StartRoutine(EndLoadHandler(true, TestPack(false)));
}

Routine DownloadProgressVisual::WaitLoad() {
    float simulated = 0;
    while (!_isEnd) {
        simulated = std::min(simulated + Time::Delta(), 8.0f);
        float progress = simulated / 10;
        if (_realProgress > progress) {
            progress = _realProgress;
            simulated = _realProgress * 10;
        }
        UpdateProgress(TestPack(false), progress);
        co_await NextFrame();
    }
}

Routine DownloadProgressVisual::TestDifferentStates() {
    co_await Seconds(1);
    OnStartLoad(TestPack(true));
    co_await Seconds(1);
    // The failure takes effect after half a second, before the next start, so that start of the
    // same pack shows the restart text.
    StartRoutine(EndLoadHandler(false, TestPack(true)));
    co_await Seconds(1);
    OnStartLoad(TestPack(true));
    co_await Seconds(4);
    StartRoutine(EndLoadHandler(true, TestPack(true)));
}

} // namespace VX
