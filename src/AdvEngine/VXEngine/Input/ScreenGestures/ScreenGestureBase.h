#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <vector>

namespace Engine {
class Texture;
}

namespace VX {

/// A gesture drawn on the screen with one or more fingers through boxes placed in percent of the screen: a hidden
/// way into developer tools and the user-report form. Its owner steps it every frame.
class ScreenGestureBase {
public:
    /// One box of a path, in overlay pixels (x from the left, y from the top).
    class MCA_Point {
    public:
        MCA_Point(Vec2 point, float size);
        bool IsInside(Vec2 point) const;
        Vec2 Point() const { return point_; }
        Rect GetBounds() const { return bounds_; }

    private:
        Vec2 point_;
        Rect bounds_;
    };

    /// Follows one finger along its path of boxes.
    class MCA_Worker {
    public:
        /// `points` in percent of the screen; `size` in percent of the screen width.
        MCA_Worker(ScreenGestureBase& owner, int touchIndex, const std::vector<Vec2>& points, float size);
        bool IsFinished() const { return finished_; }
        int CurrentPoint() const { return currentPoint_; }
        const std::vector<MCA_Point>& Points() const { return points_; }
        void Reset();
        void Step();
        void DrawNextBox(Ref<Texture> texture) const;

    private:
        ScreenGestureBase* owner_;
        std::vector<MCA_Point> points_;
        int touchIndex_;
        int currentPoint_ = 0;
        bool finished_ = false;
    };

    virtual ~ScreenGestureBase() = default;

    /// Raised each time every finger's path has been drawn.
    Event<> OnActivateEvent;

    /// One recognition step; the time step is not used.
    virtual void UpdateIt(float deltaTime);
    /// Marks the next box of each unfinished finger, for a developer checking a path.
    virtual void DebugDraw();
    /// Every finger back to no box reached.
    void Reset();
    bool IsActivated() const { return mActivated; }

    static Vec2 FromPercentToPixels(float x, float y);

protected:
    /// Fires once per instance.
    explicit ScreenGestureBase(bool once) : mOnce(once) {}
    void AddWorker(int touchIndex, const std::vector<Vec2>& points, float size);

private:
    std::vector<MCA_Worker> _workers;
    Ref<Texture> _texture;
    bool mOnce = false;
    bool mActivated = false;
    bool _inWork = false;
};

/// The hidden path that opens the user-report form: one finger through four corners of the screen.
class UserReportScreenGesture : public ScreenGestureBase {
public:
    UserReportScreenGesture();
    /// The path, in percent of the screen from the top left, and its box size in percent of the screen width.
    static const std::vector<Vec2>& PathPoints();
    static constexpr float BoxSize = 12;
};

} // namespace VX
