/*
 * Recognises a path drawn through numbered screen boxes, with one worker for each finger. UpdateIt
 * runs every frame: it checks the number of touches, then steps the workers in order until one is
 * unfinished, and raises OnActivateEvent when none is left. A worker that meets a box out of order
 * resets all workers through its owner, so the owner must keep its address while they exist.
 */
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureBase.h"

#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Touches.h"

namespace VX {

namespace {

constexpr float kDebugSquare = 60;

Vec2 ScreenSize() { return Vec2(Screen::Size()); }

} // namespace

ScreenGestureBase::MCA_Point::MCA_Point(Vec2 point, float size)
    : point_(point), bounds_(Rect::FromCenter(point, {size, size})) {}

bool ScreenGestureBase::MCA_Point::IsInside(Vec2 point) const {
    return point.x >= bounds_.x && point.x <= bounds_.x + bounds_.width && point.y >= bounds_.y &&
           point.y <= bounds_.y + bounds_.height;
}

ScreenGestureBase::MCA_Worker::MCA_Worker(ScreenGestureBase& owner, int touchIndex, const std::vector<Vec2>& points,
                                          float size)
    : owner_(&owner), touchIndex_(touchIndex) {
    // The side comes from the width alone, so boxes are square on every screen: size 12 on a width
    // of 1000 gives 120 pixels. Boxes keep the screen size read here.
    const float side = size * ScreenSize().x / 100;
    for (const Vec2& point : points) points_.emplace_back(FromPercentToPixels(point.x, point.y), side);
}

void ScreenGestureBase::MCA_Worker::Reset() {
    currentPoint_ = 0;
    finished_ = false;
}

// Boxes are numbered from 1; the one just reached is passed over, so that staying in it changes nothing.
void ScreenGestureBase::MCA_Worker::Step() {
    if (touchIndex_ >= Touches::Count()) return;
    const Touch touch = Touches::At(touchIndex_);
    // Lifting the finger midway loses its progress; a finished path is kept.
    if (touch.phase == TouchPhase::Ended && !finished_) Reset();
    if (touch.phase != TouchPhase::Moved || finished_) return;
    // Touch positions count y from the bottom, the boxes from the top.
    const Vec2 point(touch.position.x, ScreenSize().y - touch.position.y);
    const int count = static_cast<int>(points_.size());
    for (int box = 1; box <= count; ++box) {
        if (box == currentPoint_ && currentPoint_ > 0) continue;
        if (!points_[box - 1].IsInside(point)) continue;
        // After box 2 only box 3 is accepted; entering 1 or 4 starts every finger over.
        if (box != currentPoint_ + 1) {
            owner_->Reset();
            return;
        }
        currentPoint_ = box;
        if (box == count) finished_ = true;
    }
}

void ScreenGestureBase::MCA_Worker::DrawNextBox(Ref<Texture> texture) const {
    if (finished_ || currentPoint_ >= static_cast<int>(points_.size())) return;
    // currentPoint_ counts the boxes reached, so as a zero-based index it names the next one. The
    // marker has a fixed size, not that of the box.
    const Vec2 centre = points_[currentPoint_].GetBounds().Center();
    Overlay::DrawTexture(Rect::FromCenter(centre, {kDebugSquare, kDebugSquare}), texture);
}

Vec2 ScreenGestureBase::FromPercentToPixels(float x, float y) {
    const Vec2 screen = ScreenSize();
    return {screen.x / 100 * x, screen.y / 100 * y};
}

void ScreenGestureBase::AddWorker(int touchIndex, const std::vector<Vec2>& points, float size) {
    _workers.emplace_back(*this, touchIndex, points, size);
}

void ScreenGestureBase::Reset() {
    for (MCA_Worker& worker : _workers) worker.Reset();
}

// Each finger's path counts only once the paths of the fingers before it are complete.
void ScreenGestureBase::UpdateIt(float /*deltaTime*/) {
    if (mOnce && mActivated) return;
    // The count must match exactly: an extra or missing finger ends the attempt, and the next
    // matching frame starts from the first box.
    if (Touches::Count() != static_cast<int>(_workers.size())) {
        _inWork = false;
        return;
    }
    if (!_inWork) {
        _inWork = true;
        Reset();
    }
    for (MCA_Worker& worker : _workers) {
        if (worker.IsFinished()) continue;
        worker.Step();
        if (!worker.IsFinished()) return;
    }
    // Set before the event, so its handlers already see IsActivated as true. A repeatable gesture
    // never sets it.
    if (mOnce) mActivated = true;
    OnActivateEvent.Raise();
    Reset();
    _inWork = false;
}

void ScreenGestureBase::DebugDraw() {
    if (Touches::Count() < static_cast<int>(_workers.size())) return;
    // Built on the first draw and kept for later ones.
    if (!_texture) {
        _texture = Texture::Create({static_cast<int>(kDebugSquare), static_cast<int>(kDebugSquare)}, "gesture box");
        for (int y = 0; y < _texture->Height(); ++y) {
            for (int x = 0; x < _texture->Width(); ++x) _texture->SetPixel(x, y, Rgba{0.8f, 0.62f, 0.3f, 0.5f});
        }
        _texture->Apply();
    }
    for (const MCA_Worker& worker : _workers) worker.DrawNextBox(_texture);
}

UserReportScreenGesture::UserReportScreenGesture() : ScreenGestureBase(/*once=*/false) {
    AddWorker(0, PathPoints(), BoxSize);
}

// Round the screen from the top left corner, clockwise.
const std::vector<Vec2>& UserReportScreenGesture::PathPoints() {
    // With a box size of 12, centres at 6 and 94 percent make the boxes touch the left and right
    // screen edges.
    static const std::vector<Vec2> points{{6, 8}, {94, 8}, {94, 92}, {6, 92}};
    return points;
}

} // namespace VX
