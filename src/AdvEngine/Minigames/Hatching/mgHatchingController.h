#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "Engine/Core/Rgba.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class Collider2D;
class PolygonCollider2D;
class Texture;
} // namespace Engine
namespace VX {
class DragableObject;
class vxText;
} // namespace VX

namespace Minigames {

/// A scratch-off: a cover picture hides something, and wherever the player drags the tool over it, the cover clears.
/// The controller works on a private copy of the cover's texture and takes the brush from the alpha of the tool
/// texture; it is solved once enough of the cover is clear. The cover is a sprite at one texel a unit with its pivot
/// at the bottom left, and a polygon collider where the tool works. Nothing is saved: a reset reloads the scene.
///
/// How a tool report erases (along the drag, or burning over time) is each variant's DoHatchingWork.
class mgHatchingController : public MinigameController {
public:
    // Authored.
    Ref<SceneObject> CoverObject;
    Ref<SceneObject> HatchingToolDragableObject;
    /// The tool's working point, a child of the tool; else the tool's position plus HatchingToolLocalTransform.
    Ref<SceneObject> HatchingToolTransform;
    Vec3 HatchingToolLocalTransform{0, 0, 0};
    /// Scales the brush's strength when strictly between 0 and 1.
    float HatchingToolAlpha = 1;
    /// The brush: each texel's alpha is its strength.
    Ref<Texture> HatchingToolTexture;
    /// The integer progress that wins, 0 to 100. It is reached when ProgressToWin² / 10000 of the cover is clear.
    int32_t ProgressToWin = 60;
    Ref<VX::vxText> ProgressText;
    /// When set, only texels cleared inside it count.
    Ref<Collider2D> mWinCollider;
    /// Kept at unit scale while the cover is measured; the controller's scene root when unset.
    Ref<SceneObject> root;

    // Working state.
    Ref<Camera> mCoverCamera;
    Ref<VX::DragableObject> HatchingToolDragableComponent;
    float VisualProgressK = 1;
    Ref<PolygonCollider2D> CoverCollider;
    /// The last processed report was inside the cover.
    bool mIsEnter = false;
    Ref<Texture> mUsingTexture;
    int32_t mShowedPixelsNum = 0;
    /// The preparation has run.
    bool mIsActive = false;
    /// Brush strength per tool texel, rows from the bottom.
    std::vector<float> mHatchingAlpha;
    int32_t mHatchingWidth = 0;
    int32_t mHatchingHeight = 0;
    int32_t mHatchingWidth_1 = 0;
    int32_t mHatchingHeight_1 = 0;
    int32_t mHatchingWidthHalf = 0;
    int32_t mHatchingHeightHalf = 0;
    int32_t mLastProgress = 0;
    float mProgressToWinParam = 0;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
    float mCoverUnitsToPixelsX = 1;
    float mCoverUnitsToPixelsY = 1;
    int32_t mHatchingToolNotAlphaCount = 0;
    /// The copy's texels, one row each from the bottom, written with the copy so that alpha is never read back.
    std::vector<std::vector<Rgba>> mUsingPixelsBuffer;
    /// Tool move reports heard.
    int32_t mFrameCount = 0;
    /// The cover rows the stamps wrote since they were last sent to the card: first, and one past the last.
    int32_t mStampedRowsFirst = 0;
    int32_t mStampedRowsEnd = 0;

    /// Prepares the cover on the first activation; any later call changes nothing, so progress and the brush stay.
    void SetMinigameActive(bool bActive) override;
    /// While playing: solved once the progress reaches ProgressToWin.
    void CheckWinState() override;
    /// Reloads the scene, which starts the minigame afresh.
    void OnResetProgress() override;

    /// Every draggable's move: the tool's, over the cover, erases.
    virtual void DragMoveHandler(Ref<VX::DragableObject> dragable);
    /// The variant's erase step at a cover texel; `wasInside` when the report before was over the cover too.
    virtual void DoHatchingWork(int32_t x, int32_t y, bool wasInside) = 0;

    /// One brush stamp with its bottom-left texel at (x, y): answers how many brush texels lie over clear cover
    /// afterwards. The caller uploads the texture.
    int32_t DoHatching(int32_t x, int32_t y, float force);
    /// Sends the rows that the stamps since the last call wrote to the card, and only them.
    void ApplyStamps();
    /// The progress from the cleared texels, its win test and its text.
    void CheckProgress();
    int32_t GetHatchingToolNotAlphaCount() const { return mHatchingToolNotAlphaCount; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// The scene last reloaded by a reset, and in which frame.
    static inline RunStatic<std::pair<std::string, int64_t>> lastReload;

    void Prepare();
    void ReadBrush();
    bool CopyCover();
    void ShowProgress(int32_t percent);
    /// Where the tool works, in the cover camera's world.
    Vec3 ToolPoint(Ref<VX::DragableObject> dragable) const;
    /// A cleared cover texel counts, inside the win collider when there is one.
    bool Counts(int32_t x, int32_t y) const;
};

} // namespace Minigames
