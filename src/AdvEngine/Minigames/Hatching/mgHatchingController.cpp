/*
 * Lets a dragged tool rub a cover sprite away and wins once enough of it is clear. Activation
 * copies the cover into a private texture and a buffer of fractional alphas, and turns the brush's
 * alpha into strengths. Drag reports are thinned out and mapped from the tool's camera to a cover
 * texel, where the brush is stamped, and progress is then recomputed from the count of cleared
 * texels. Stamping changes the buffer and the texture's bytes together and widens a range of
 * touched rows, which ApplyStamps uploads.
 */
#include "AdvEngine/Minigames/Hatching/mgHatchingController.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <utility>

ENGINE_TYPE(Minigames::mgHatchingController, Minigames::MinigameController, CoverObject, HatchingToolDragableObject,
            HatchingToolTransform, HatchingToolLocalTransform, HatchingToolAlpha, HatchingToolTexture, ProgressToWin,
            ProgressText, mWinCollider, root);

namespace Minigames {
namespace {

/// Only every fifth tool report is worked: the 1st, 6th, 11th...
constexpr int32_t kReportsPerWork = 5;

// Clamping first keeps the cast within a byte; 0.5 gives 127.5, rounded to 128.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

} // namespace

void mgHatchingController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    mCoverCamera = CameraUtilities::FindObjectCamera(CoverObject);
    // The broadcast is shared by all draggable objects, so the handler has to pick out its own
    // tool.
    DragableObject::OnDragMoveBroadcast.Add(this, &mgHatchingController::DragMoveHandler);
}

void mgHatchingController::OnDestroy() {
    DragableObject::OnDragMoveBroadcast.Remove(this, &mgHatchingController::DragMoveHandler);
    MinigameController::OnDestroy();
}

// A request to deactivate is dropped here and does not reach the base class.
void mgHatchingController::SetMinigameActive(bool bActive) {
    // Only the first activation prepares: preparing again would count the brush twice and show 0% over the progress.
    if (!bActive || mIsActive) return;
    Prepare();
}

void mgHatchingController::Prepare() {
    MinigameController::SetMinigameActive(true);
    ProgressToWin = HatchingRules::ClampedProgressToWin(ProgressToWin);
    mLastProgress = 0;
    // With a threshold of 80 this is 1.25, so a progress of 80 shows as 100%.
    VisualProgressK = HatchingRules::ShownPerProgress(ProgressToWin);
    if (ProgressText) ShowProgress(0);
    ReadBrush();
    // The base is active by now, but mIsActive stays false, which makes the drag handler ignore
    // strokes.
    if (!CopyCover()) return;
    // Needs the clamped threshold and the copied texture. For 80 on a 100 by 100 cover a texel is
    // worth 10000 / 800000 = 0.0125, so the win comes at 6400 cleared texels, 64% of the cover.
    mProgressToWinParam =
        HatchingRules::ProgressPerTexel(ProgressToWin, mUsingTexture->Width(), mUsingTexture->Height());
    mIsEnter = false;
    if (HatchingToolDragableObject)
        HatchingToolDragableComponent = HatchingToolDragableObject->GetComponent<DragableObject>();
    mIsActive = true;
}

void mgHatchingController::ReadBrush() {
    if (!HatchingToolTexture) {
        Log::Error("mgHatchingController " + Owner().Name() + ": no brush texture; the tool clears nothing", this);
        return;
    }
    mHatchingWidth = HatchingToolTexture->Width();
    mHatchingHeight = HatchingToolTexture->Height();
    mHatchingWidth_1 = mHatchingWidth - 1;
    mHatchingHeight_1 = mHatchingHeight - 1;
    mHatchingWidthHalf = mHatchingWidth / 2;
    mHatchingHeightHalf = mHatchingHeight / 2;
    // One strength per brush texel, row after row; DoHatching finds them by row * width + column.
    mHatchingAlpha = HatchingRules::BrushStrengths(HatchingToolTexture->Texels(), HatchingToolAlpha);
    mHatchingToolNotAlphaCount += HatchingRules::CountStrong(mHatchingAlpha);
}

bool mgHatchingController::CopyCover() {
    const Ref<SpriteRenderer> renderer = CoverObject ? CoverObject->GetComponent<SpriteRenderer>() : nullptr;
    const Ref<Sprite> sprite = renderer ? renderer->Sprite() : nullptr;
    CoverCollider = CoverObject ? CoverObject->GetComponent<PolygonCollider2D>() : nullptr;
    if (!sprite || !sprite->Texture() || !CoverCollider) {
        Log::Error("mgHatchingController " + Owner().Name() + ": the cover needs a sprite and a polygon collider",
                   this);
        return false;
    }
    if (!root) {
        const Ref<RootObject> sceneRoot = ScenesLoader::GetSceneRoot(&Owner());
        root = sceneRoot ? Ref<SceneObject>(&sceneRoot->Owner()) : Ref<SceneObject>(&Owner());
    }
    const Vec3 rootScale = root->LocalScale();
    // The scale is put back at the end, so an early return added between the two would leave the
    // root at scale 1.
    root->SetLocalScale(Vec3(1));

    const Ref<Texture> cover = sprite->Texture();
    const Vec2i size = cover->Size();
    const Vec3 scale = CoverObject->LocalScale();
    // Texels per local unit of the cover. A sprite rectangle 512 wide on a 1024 texture with a
    // local scale of 100 gives 512 / 1024 * 100 = 50.
    mCoverUnitsToPixelsX = sprite->TextureRect().width / static_cast<float>(size.x) * scale.x;
    mCoverUnitsToPixelsY = sprite->TextureRect().height / static_cast<float>(size.y) * scale.y;

    // Strokes go into a copy, which leaves the cover's own texture whole for the next time the
    // scene is loaded.
    mUsingTexture = Texture::Create(size, CoverObject->Name() + "_Hatching");
    const std::span<const uint8_t> texels = std::as_const(*cover).Texels();
    std::ranges::copy(texels, mUsingTexture->Texels().begin());
    // Rows come first: [y][x]. The buffer keeps alpha as a fraction because weak strokes would be
    // lost in bytes: erasing 0.001 is about a quarter of a byte step and would round away each
    // time.
    mUsingPixelsBuffer.assign(size.y, std::vector<Rgba>(size.x));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) mUsingPixelsBuffer[y][x] = mUsingTexture->Pixel(x, y);
    }
    mUsingTexture->Apply();
    // The same rectangle, pivot and pixels per unit keep the cover's place and size on screen.
    renderer->SetSprite(Sprite::Create(mUsingTexture, sprite->TextureRect(), sprite->Pivot(), sprite->PixelsPerUnit(),
                                       CoverObject->Name() + "_Hatching"));

    root->SetLocalScale(rootScale);
    return true;
}

void mgHatchingController::CheckWinState() {
    if (IsActive()) SetWinState(mLastProgress >= ProgressToWin);
}

void mgHatchingController::OnResetProgress() {
    const std::string scene = ScenesLoader::GetSceneName(&Owner());
    // A change of difficulty resets the board left and the board taken up, often of one scene: it reloads once.
    auto& [reloadedScene, reloadFrame] = *lastReload;
    // The same scene in a later frame does reload. Both values are stored before the unload, so a
    // second reset in this frame finds them.
    if (reloadedScene == scene && reloadFrame == Time::FrameCount()) return;
    reloadedScene = scene;
    reloadFrame = Time::FrameCount();
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    // The cover is not repainted; loading the scene again brings back a full one.
    scenes->UnloadByName(scene, /*force=*/false);
    scenes->Load(scene, /*isAdditive=*/false, /*manualRun=*/false, RootObject::SceneType::GameLevel, /*sync=*/false);
}

void mgHatchingController::DragMoveHandler(Ref<DragableObject> dragable) {
    // A cover that could not be prepared takes no strokes; the minigame can still be skipped.
    if (!IsActive() || !mIsActive || dragable != HatchingToolDragableComponent) return;
    // The counter moves only for reports that passed the test above, so drags of other objects do
    // not shift the rhythm.
    if (mFrameCount++ % kReportsPerWork != 0) return;
    const Vec3 point = ToolPoint(dragable);
    if (!CoverCollider->OverlapPoint(Vec2(point))) {
        // Leaving the cover ends the stroke: the next point on it is handed on as a fresh start,
        // not as a continuation.
        mIsEnter = false;
        return;
    }
    const Vec3 local = CoverObject->InverseTransformPoint(Vec3(point.x, point.y, Owner().Position().z));
    // With 50 texels per unit, a local x of 2.5 becomes texel 125.
    DoHatchingWork(HatchingRules::NearestTexel(local.x * mCoverUnitsToPixelsX),
                   HatchingRules::NearestTexel(local.y * mCoverUnitsToPixelsY), mIsEnter);
    CheckProgress();
    mIsEnter = true;
}

Vec3 mgHatchingController::ToolPoint(Ref<DragableObject> dragable) const {
    // The offset is added along the world axes, so it does not turn or scale with the tool; a tool
    // that rotates needs the transform.
    const Vec3 point = HatchingToolTransform ? HatchingToolTransform->Position()
                                             : dragable->Owner().Position() + HatchingToolLocalTransform;
    // The tool and the cover may be seen by different cameras, and the screen is the space they
    // share.
    return mCoverCamera->ScreenToWorld(dragable->GetCamera()->WorldToScreen(point));
}

// Takes x and y as the brush's bottom-left texel, which may lie off the cover. Answers how many
// erasing brush texels lie over clear cover, counting those this stamp has just cleared.
int32_t mgHatchingController::DoHatching(int32_t x, int32_t y, float force) {
    const Vec2i size = mUsingTexture->Size();
    const std::span<uint8_t> texels = mUsingTexture->Texels();
    // The row range is half-open and cut to the cover: a brush 32 high at y = -10 touches rows 0
    // up to, but not including, 22.
    const int32_t first = std::clamp(y, 0, size.y);
    const int32_t end = std::clamp(y + mHatchingHeight, 0, size.y);
    if (first < end) {
        // A first row not below the end means an empty range. Otherwise the ranges are joined:
        // rows 10 to 42 and then 30 to 62 become 10 to 62.
        const bool none = mStampedRowsFirst >= mStampedRowsEnd;
        mStampedRowsFirst = none ? first : std::min(mStampedRowsFirst, first);
        mStampedRowsEnd = none ? end : std::max(mStampedRowsEnd, end);
    }
    int32_t overClear = 0;
    for (int32_t r = 0; r < mHatchingHeight; ++r) {
        const int32_t row = y + r;
        if (row < 0 || row >= size.y) continue;
        std::vector<Rgba>& buffered = mUsingPixelsBuffer[row];
        for (int32_t i = 0; i < mHatchingWidth; ++i) {
            const float strength = mHatchingAlpha[static_cast<size_t>(r) * mHatchingWidth + i];
            const int32_t column = x + i;
            // Blank brush texels are left out of the returned count too, which matches how
            // ReadBrush counts the brush.
            if (strength <= 0 || column < 0 || column >= size.x) continue;
            Rgba& texel = buffered[column];
            // Skipping clear texels means each one is counted towards progress at most once.
            // Texels transparent from the start also end here and add nothing.
            if (texel.a <= 0) {
                ++overClear;
                continue;
            }
            // Strength 0.5 at force 0.5 takes off 0.25, so an opaque texel is clear after four
            // stamps.
            texel.a = HatchingRules::Erased(texel.a, strength, force);
            if (texel.a <= 0) {
                ++overClear;
                if (Counts(column, row)) ++mShowedPixelsNum;
            }
            // Only the alpha byte changes. In a cover 512 wide, texel (3, 2) has its alpha at (2 *
            // 512 + 3) * 4 + 3 = 4111.
            texels[(static_cast<size_t>(row) * size.x + column) * 4 + 3] = AlphaByte(texel.a);
        }
    }
    return overClear;
}

void mgHatchingController::ApplyStamps() {
    if (mStampedRowsFirst >= mStampedRowsEnd) return;
    // Several stamps can share one upload, which covers just the rows they touched; the range is
    // then emptied for the next ones.
    mUsingTexture->ApplyRows(mStampedRowsFirst, mStampedRowsEnd - mStampedRowsFirst);
    mStampedRowsFirst = mStampedRowsEnd = 0;
}

// Without a win collider the whole cover counts. Otherwise the texel is taken back to the cover's
// local space and on to the world, where the collider is tested.
bool mgHatchingController::Counts(int32_t x, int32_t y) const {
    if (!mWinCollider) return true;
    const Vec3 local(HatchingRules::NearestTexel(static_cast<float>(x) / mCoverUnitsToPixelsX),
                     HatchingRules::NearestTexel(static_cast<float>(y) / mCoverUnitsToPixelsY), 0);
    return mWinCollider->OverlapPoint(Vec2(CoverObject->TransformPoint(local)));
}

void mgHatchingController::CheckProgress() {
    const int32_t progress = HatchingRules::Progress(mProgressToWinParam, mShowedPixelsNum);
    // Progress is a whole number, so many strokes leave it unchanged; the win test and the text
    // are then skipped.
    if (progress == mLastProgress) return;
    // Stored before the win test, which reads it.
    mLastProgress = progress;
    CheckWinState();
    // With a threshold of 80, a progress of 40 shows as 40 * 1.25 = 50%.
    if (ProgressText) ShowProgress(HatchingRules::ShownPercent(VisualProgressK, progress));
}

// Callers check ProgressText first; the label is optional.
void mgHatchingController::ShowProgress(int32_t percent) { ProgressText->SetText(fmt::format("{}%", percent)); }

} // namespace Minigames
