#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Image;
}

namespace VX {

class AddressableContentPackage;
class vxText;

/// One pack's segment of the download ring.
struct DownloadContentPart {
    Ref<AddressableContentPackage> Package;
    /// Kilobytes, filled at start-up.
    float size = 0;
    Ref<UI::Image> Image;
    /// The pack's caption, shown while it downloads.
    Ref<SceneObject> Label;
};

/// A ring with one segment per pack and a "downloaded/total" label in megabytes, following the background download.
/// A new one takes over the state of one already shown.
class DownloadProgressVisual : public Component {
public:
    enum class VisualStates { None = 0, Waiting = 1, Loading = 2, Complete = 3 };
    using CompleteDelegate = Callback<>;

    static constexpr float RESTART_TEXT_SECONDS = 3;
    static constexpr float COMPLETE_FALLBACK_SECONDS = 4;

    Ref<UI::Image> CommonProgress;
    Ref<UI::Image> CommonPartsProgress;
    Ref<SceneObject> CommonProgressLabel;
    std::vector<DownloadContentPart> DownloadContentParts;
    Ref<SceneObject> WaitLabel;
    Ref<SceneObject> ErrorLabel;
    Ref<Animator> DownloadAnim;
    Ref<Animator> DownloadCompleteAnim;
    Ref<UI::Image> ProgressBack;
    Rgba ProgressColorNormal{1, 1, 1, 1};
    Rgba ProgressColorError{1, 0, 0, 1};
    Rgba TextColorNormal{1, 1, 1, 1};
    Rgba TextColorError{1, 0, 0, 1};
    /// Authored, but the restart text always shows for 3 s.
    float RestartTextTime = 0;

    /// Kilobytes.
    float CommonSize = 0;
    float FullDownloadedSize = 0;
    float DownloadedSize = 0;
    VisualStates CurrentState = VisualStates::None;
    Ref<vxText> CommonProgressText;
    /// Index into DownloadContentParts of the pack being downloaded.
    std::optional<size_t> ContentIsLoading;
    Routine RestartCoroutine;
    /// Raised once the completion has been shown.
    Event<> OnComplete;

    static const std::vector<Ref<DownloadProgressVisual>>& GetCurrentVisualProgresses();

    void CheckActive();
    bool IsAllContentLoaded() const;
    Routine InitializeProgress();
    void HideAllLabels();
    Ref<DownloadProgressVisual> GetAnotherProgressVisual() const;
    void SynchronizeWith(const DownloadProgressVisual& source);
    void ShowWaitingState();
    void ShowLoadingState(std::optional<size_t> part, bool restart);
    void ShowCompleteState(CompleteDelegate completed);
    void SetProgress(float unused = 0);
    void OnStartLoad(Ref<AddressableContentPackage> pack);
    void OnLoad(float progress);
    void OnEndLoad(bool success, Ref<AddressableContentPackage> pack);
    Routine EndLoadHandler(bool success, Ref<AddressableContentPackage> pack);
    void UpdateProgress(Ref<AddressableContentPackage> pack, float progress);

    // Test routines, for controls of a test scene.
    void StartTestProgressBar();
    Routine TestProgressBarIe();
    void TestLoaderUp();
    Routine WaitLoad();
    Routine RealUpdate();
    Routine TestDifferentStates();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void AdditionalContent_OnStartLoad(Ref<AddressableContentPackage> pack);
    void AdditionalContent_OnLoadProgress(Ref<AddressableContentPackage> pack, float progress);
    void AdditionalContent_OnEndLoad(bool success, Ref<AddressableContentPackage> pack, std::string error);

    std::optional<size_t> PartOf(const Ref<AddressableContentPackage>& pack) const;
    void SetColors(Rgba back, Rgba text);
    void SetAnimTrigger(std::string_view trigger) const;
    void Complete();
    Routine ShowRestartText(size_t part);
    Routine CompleteFallback(CompleteDelegate completed);
    Ref<AddressableContentPackage> TestPack(bool last) const;

    bool _isEnd = false;
    float _realProgress = 0;
};

} // namespace VX
