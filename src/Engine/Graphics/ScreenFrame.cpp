#include "Engine/Graphics/ScreenFrame.h"

#include "Engine/Core/App.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Screen.h"

#include <array>

namespace Engine::ScreenFrame {
namespace {

/// Areas drawn again in one frame, each with every step that reaches into it; past this many, the closest join.
constexpr size_t kMostAreas = 4;
/// Frames over which a run of steps must have stood still before a picture of it is made, and the least between two
/// makings.
constexpr int64_t kSteadyFrames = 8;

/// Steps of two recordings lined up: an index into each.
using Pairs = std::vector<std::pair<size_t, size_t>>;

/// A picture of a run of still steps, which stands in for them wherever they still draw the same: the first steps of
/// the frame (below), or its last ones (above), laid over clear pixels to be drawn over the rest in one step.
struct KeptRun {
    Gpu::Scratch target;
    Vec2i size{0};
    /// The run's steps as they were when the picture was made.
    Recording steps;
    /// The one step that lays its picture down: unblended for the run below, over the rest for the run above.
    Recording layDown;

    bool IsMade() const { return target.framebuffer != 0; }
    size_t Count() const { return steps.steps.size(); }
};

/// How a kept run lines up with this frame's steps.
struct Standing {
    bool holds = false;
    /// The frame's first step of the run.
    size_t first = 0;
    size_t count = 0;
    /// Where the run's steps now draw differently, so that its picture does not hold there.
    std::vector<PixelBox> stale;
};

/// What a frame changed in the picture.
struct Changes {
    bool whole = false;
    std::vector<PixelBox> areas;

    void Clear() {
        whole = false;
        areas.clear();
    }
};

struct State {
    Recording last;
    Recording now;
    /// The steps of `now` that are in the picture.
    size_t drawn = 0;
    bool finished = false;
    bool changed = false;
    /// The picture holds nothing that the next frame can build on.
    bool lost = true;
    bool whole = false;
    /// The picture, kept apart from the window's buffers, which a swap leaves undefined.
    Gpu::Scratch own;
    Vec2i size{0};
    uint64_t context = 0;
    KeptRun below;
    KeptRun above;
    /// For the last frames: how many steps at the bottom stood still, and from which step on the top ones did.
    std::array<size_t, kSteadyFrames> belowCounts{};
    std::array<size_t, kSteadyFrames> aboveStarts{};
    int64_t frame = 0;
    int64_t lastMade = -kSteadyFrames;
    /// What changed in the picture since it was last shown, and the areas then copied to the window.
    Changes unshown;
    std::vector<PixelBox> copied;
    /// Kept for lining up runs of steps.
    std::vector<uint8_t> lining;
    Pairs pairs;
};

RunStatic<State> state;

Surfaces PictureSurfaces() { return {Framebuffer(), state->size}; }

void ChangedWhole() {
    state->changed = true;
    state->unshown.whole = true;
}

PixelBox Whole() { return {0, 0, state->size.x, state->size.y}; }

void Copy(GLuint from, GLuint to, PixelBox box) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Without a scissor, a copy between pictures of one format is a plain copy of memory.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(box.x, box.y, box.x + box.width, box.y + box.height, box.x, box.y, box.x + box.width,
                      box.y + box.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

void Drop(KeptRun& run) {
    Gpu::DeleteTarget(run.target);
    run.steps.Clear();
    run.layDown.Clear();
}

/// Makes the picture ready for this screen and context; a new one holds nothing yet.
void PreparePicture() {
    State& s = *state;
    const Vec2i size = Screen::Size();
    const bool ownWanted = !s.whole;
    const bool stale = s.size != size || s.context != Gpu::ContextId() || (s.own.framebuffer != 0) != ownWanted;
    if (!stale) return;
    if (s.context != Gpu::ContextId()) {
        // Names of an old context mean nothing in this one.
        s.own = {};
        s.below.target = {};
        s.above.target = {};
    }
    Gpu::DeleteTarget(s.own);
    Drop(s.below);
    Drop(s.above);
    s.size = size;
    s.context = Gpu::ContextId();
    if (ownWanted && size.x > 0 && size.y > 0) s.own = Gpu::NewTarget(size, /*stencil=*/true);
    s.lost = true;
}

/// Adds a box to the areas, joining it with one that it overlaps, and the two closest when there are too many.
void AddArea(std::vector<PixelBox>& areas, PixelBox box) {
    if (box.IsEmpty()) return;
    for (PixelBox& area : areas) {
        if (area.Overlaps(box)) {
            area = area.Join(box);
            return;
        }
    }
    areas.push_back(box);
    while (areas.size() > kMostAreas) {
        size_t bestA = 0;
        size_t bestB = 1;
        int64_t leastGrowth = std::numeric_limits<int64_t>::max();
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const int64_t growth = areas[a].Join(areas[b]).Area() - areas[a].Area() - areas[b].Area();
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        areas[bestA] = areas[bestA].Join(areas[bestB]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

/// Joined areas may come to overlap, and an overlap drawn twice would blend twice; cut to the screen.
void Tidy(std::vector<PixelBox>& areas, PixelBox whole) {
    for (PixelBox& area : areas) area = area.Meet(whole);
    std::erase_if(areas, [](PixelBox area) { return area.IsEmpty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < areas.size() && !joined; ++a) {
            for (size_t b = a + 1; b < areas.size() && !joined; ++b) {
                if (!areas[a].Overlaps(areas[b])) continue;
                areas[a] = areas[a].Join(areas[b]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
                joined = true;
            }
        }
    }
}

int64_t AreaOf(const std::vector<PixelBox>& areas) {
    int64_t total = 0;
    for (const PixelBox& area : areas) total += area.Area();
    return total;
}

/// Where two steps that stand in the same place of two runs draw differently: only the triangles that moved when
/// the step kept its shape, else all that either draws.
PixelBox ChangeBetween(const Recording& a, const Step& x, const Recording& b, const Step& y) {
    if (SameStep(a, x, b, y)) return {};
    if (x.kind == Step::Kind::Draw && SameShape(x, y)) return DifferingTriangles(a, x, b, y);
    return x.bounds.Join(y.bounds);
}

/// Runs whose middles differ by more than this many steps each are not lined up there; their steps count as changed.
constexpr size_t kMostToLineUp = 64;

/// Lines up the steps [aFirst, aEnd) of one recording with [bFirst, bEnd) of another by their shapes, keeping the order
/// of both: the same steps at either end, then the longest lining-up of what lies between. A frame's changes come to
/// a few steps that moved, came or went, so what lies between is short.
void LineUp(const Recording& a, size_t aFirst, size_t aEnd, const Recording& b, size_t bFirst, size_t bEnd,
            Pairs& pairs) {
    pairs.clear();
    const auto matches = [&](size_t i, size_t j) { return SameShape(a.steps[i], b.steps[j]); };
    while (aFirst < aEnd && bFirst < bEnd && matches(aFirst, bFirst)) pairs.emplace_back(aFirst++, bFirst++);
    size_t top = 0;
    while (aEnd - top > aFirst && bEnd - top > bFirst && matches(aEnd - 1 - top, bEnd - 1 - top)) ++top;
    const size_t aCount = aEnd - top - aFirst;
    const size_t bCount = bEnd - top - bFirst;
    if (aCount > 0 && bCount > 0 && aCount <= kMostToLineUp && bCount <= kMostToLineUp) {
        // longest[i][j]: the most steps that a[i...] and b[j...] of the middle line up.
        std::vector<uint8_t>& longest = state->lining;
        const size_t width = bCount + 1;
        longest.assign((aCount + 1) * width, 0);
        for (size_t i = aCount; i-- > 0;) {
            for (size_t j = bCount; j-- > 0;) {
                longest[i * width + j] = matches(aFirst + i, bFirst + j)
                                             ? static_cast<uint8_t>(longest[(i + 1) * width + j + 1] + 1)
                                             : std::max(longest[(i + 1) * width + j], longest[i * width + j + 1]);
            }
        }
        for (size_t i = 0, j = 0; i < aCount && j < bCount;) {
            if (matches(aFirst + i, bFirst + j) && longest[i * width + j] == longest[(i + 1) * width + j + 1] + 1) {
                pairs.emplace_back(aFirst + i++, bFirst + j++);
            } else if (longest[(i + 1) * width + j] >= longest[i * width + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (size_t index = top; index > 0; --index) pairs.emplace_back(aEnd - index, bEnd - index);
}

/// Calls `change(box, at, inB)` for each difference between the lined-up runs: a step of one run that the other
/// lacks, or a pair that draws differently. `at` is the step of `b` where the difference lies: the step itself, or
/// for a step of `a` alone the step of `b` that follows it.
template <class Change>
void ForEachChange(const Recording& a, size_t aFirst, size_t aEnd, const Recording& b, size_t bFirst, size_t bEnd,
                   const Pairs& pairs, Change change) {
    size_t i = aFirst;
    size_t j = bFirst;
    for (size_t pair = 0; pair <= pairs.size(); ++pair) {
        const auto [nextA, nextB] = pair < pairs.size() ? pairs[pair] : std::pair(aEnd, bEnd);
        for (; i < nextA; ++i) change(a.steps[i].bounds, nextB, false);
        for (; j < nextB; ++j) change(b.steps[j].bounds, j, true);
        if (pair == pairs.size()) break;
        change(ChangeBetween(a, a.steps[i], b, b.steps[j]), j, true);
        ++i;
        ++j;
    }
}

/// Whether a step can be drawn into a picture of clear pixels and that picture laid over the rest instead: it blends
/// as pictures are laid over each other, on the picture itself, without a mask.
bool Composes(const Step& step) {
    return step.kind == Step::Kind::Draw && step.surface == Surface::Picture && step.state.stencil == StencilUse::Off &&
           step.state.blend != Blend::Additive;
}

/// The first step from which on every step composes.
size_t ComposingFrom(const Recording& steps) {
    size_t first = steps.steps.size();
    while (first > 0 && Composes(steps.steps[first - 1])) --first;
    return first;
}

/// What changed from the last frame to this one.
struct Difference {
    std::vector<PixelBox> areas;
    /// This frame's first step with a change over much of the screen, and the one after its last; the count of
    /// steps and 0 when there is none.
    size_t firstLarge = 0;
    size_t endLarge = 0;
};

/// Where the pixels of this frame may differ from the last: every step between the same ones at the bottom and at the
/// top, in either frame, or only the triangles that moved where a step kept its shape. Outside these areas every
/// pixel is reached by the same steps in the same order, so it stays as it is. A blur reads around each pixel, so
/// an area that reaches a blurred camera takes in all of it.
Difference Compare(const Recording& last, const Recording& now, PixelBox whole) {
    const size_t lastCount = last.steps.size();
    const size_t nowCount = now.steps.size();
    Difference difference{.firstLarge = nowCount, .endLarge = 0};
    const size_t shorter = std::min(lastCount, nowCount);
    size_t same = 0;
    while (same < shorter && SameStep(last, last.steps[same], now, now.steps[same])) ++same;
    if (same == lastCount && same == nowCount) return difference;
    size_t top = 0;
    while (top < shorter - same && SameStep(last, last.steps[lastCount - 1 - top], now, now.steps[nowCount - 1 - top]))
        ++top;

    std::vector<PixelBox>& areas = difference.areas;
    const size_t lastEnd = lastCount - top;
    const size_t nowEnd = nowCount - top;
    Pairs& pairs = state->pairs;
    LineUp(last, same, lastEnd, now, same, nowEnd, pairs);
    ForEachChange(last, same, lastEnd, now, same, nowEnd, pairs, [&](PixelBox change, size_t at, bool inNow) {
        AddArea(areas, change);
        if (change.Meet(whole).Area() * 16 < whole.Area()) return;
        difference.firstLarge = std::min(difference.firstLarge, at);
        difference.endLarge = std::max(difference.endLarge, inNow ? at + 1 : at);
    });

    for (bool grew = true; grew;) {
        grew = false;
        for (const Step& step : now.steps) {
            if (step.kind != Step::Kind::Filter || step.filters.blur <= 0) continue;
            for (PixelBox& area : areas) {
                if (!area.Overlaps(step.area) || area.Join(step.area) == area) continue;
                area = area.Join(step.area);
                grew = true;
            }
        }
        Tidy(areas, whole);
    }
    Tidy(areas, whole);
    return difference;
}

/// The last step before which a picture could stand in for all below, no further up than `count`; 0 for none.
size_t CutAtOrBelow(const Recording& now, size_t count) {
    for (size_t cut = std::min(count, now.steps.size()); cut > 0; --cut) {
        if (cut < now.steps.size() && now.steps[cut].cutBefore) return cut;
    }
    return 0;
}

/// Whether the stale part leaves the kept picture worth its drawing.
void Weigh(Standing& standing) {
    Tidy(standing.stale, Whole());
    standing.holds = AreaOf(standing.stale) * 2 < Whole().Area();
}

/// How the kept run below lines up with this frame's first steps: step for step, up to a place where a picture can
/// stand in for all below.
Standing BelowStanding() {
    const State& s = *state;
    const KeptRun& run = s.below;
    const size_t count = run.Count();
    Standing standing{.first = 0, .count = count};
    if (!run.IsMade() || run.size != s.size || count >= s.now.steps.size() || !s.now.steps[count].cutBefore)
        return standing;
    for (size_t index = 0; index < count; ++index) {
        AddArea(standing.stale, ChangeBetween(run.steps, run.steps.steps[index], s.now, s.now.steps[index]));
    }
    Weigh(standing);
    return standing;
}

/// How the kept run above lines up with this frame's last steps, those that compose: from the frame's step that
/// matches the run's first on.
Standing AboveStanding() {
    State& s = *state;
    const KeptRun& run = s.above;
    Standing standing{.count = run.Count()};
    const size_t count = s.now.steps.size();
    const size_t from = ComposingFrom(s.now);
    if (!run.IsMade() || run.size != s.size || from >= count) return standing;
    Pairs& pairs = s.pairs;
    LineUp(run.steps, 0, run.Count(), s.now, from, count, pairs);
    if (pairs.empty()) return standing;
    standing.first = pairs.front().second;
    ForEachChange(run.steps, 0, run.Count(), s.now, standing.first, count, pairs,
                  [&](PixelBox change, size_t, bool) { AddArea(standing.stale, change); });
    Weigh(standing);
    return standing;
}

bool UsesStencil(const Recording& steps, size_t first, size_t last) {
    return std::any_of(steps.steps.begin() + static_cast<std::ptrdiff_t>(first),
                       steps.steps.begin() + static_cast<std::ptrdiff_t>(last),
                       [](const Step& step) { return step.clearsStencil || step.state.stencil != StencilUse::Off; });
}

/// A kept picture of the steps [first, last) of this frame, its copy of them, and a target of its own.
void Keep(KeptRun& run, size_t first, size_t last, bool stencil) {
    State& s = *state;
    if (run.IsMade() && (run.size != s.size || (run.target.stencil != 0) != stencil)) Drop(run);
    if (!run.IsMade()) run.target = Gpu::NewTarget(s.size, stencil);
    run.size = s.size;
    run.steps.vertices = s.now.vertices;
    run.steps.steps.assign(s.now.steps.begin() + static_cast<std::ptrdiff_t>(first),
                           s.now.steps.begin() + static_cast<std::ptrdiff_t>(last));
}

/// The step that draws the kept picture onto the screen's, texel for pixel. A draw rather than a copy: the renderer
/// does it on all of its threads, among the other steps, where a copy would wait for all drawn before it.
void LayDown(KeptRun& run, Blend blend) {
    const PixelBox whole = Whole();
    const Vec2 size(run.size);
    Mat4 pixels(1);
    pixels[0][0] = 2 / size.x;
    pixels[1][1] = 2 / size.y;
    pixels[3][0] = -1;
    pixels[3][1] = -1;
    const auto corner = [&](float x, float y) { return GpuVertex{x * size.x, y * size.y, x, y, {255, 255, 255, 255}}; };
    Recording& layDown = run.layDown;
    layDown.Clear();
    layDown.vertices = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    layDown.steps.push_back({.state = {.texture = run.target.texture, .blend = blend, .scissor = whole},
                             .textureContent = Gpu::NewContent(),
                             .viewport = whole,
                             .viewProjection = pixels,
                             .count = 6,
                             .bounds = whole});
}

/// Draws the first steps of the frame into a picture of their own, as they would be drawn onto the screen.
void MakeBelow(size_t count) {
    State& s = *state;
    Keep(s.below, 0, count, UsesStencil(s.now, 0, count));
    RunSteps(s.now, 0, count, {s.below.target.framebuffer, s.size}, Whole());
}

/// Draws the last steps of the frame over clear pixels: laid over the rest, texels as they are, they blend as the
/// steps themselves blend.
void MakeAbove(size_t first) {
    State& s = *state;
    Keep(s.above, first, s.now.steps.size(), /*stencil=*/false);
    glBindFramebuffer(GL_FRAMEBUFFER, s.above.target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    RunSteps(s.now, first, s.now.steps.size(), {s.above.target.framebuffer, s.size}, Whole());
    LayDown(s.above, Blend::Normal);
}

/// Draws the kept picture again where its run has changed, and keeps the run as it stands now, so that the picture
/// holds everywhere. The picture above starts there from clear pixels.
void Refresh(KeptRun& run, Standing& standing, size_t end, bool fromClear) {
    State& s = *state;
    if (standing.stale.empty()) return;
    const Surfaces surfaces{run.target.framebuffer, run.size};
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces.picture);
    glClearColor(0, 0, 0, 0);
    for (const PixelBox& box : standing.stale) {
        if (fromClear) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.x, box.y, box.width, box.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        RunSteps(s.now, standing.first, end, surfaces, box);
    }
    run.steps.vertices = s.now.vertices;
    run.steps.steps.assign(s.now.steps.begin() + static_cast<std::ptrdiff_t>(standing.first),
                           s.now.steps.begin() + static_cast<std::ptrdiff_t>(end));
    standing.count = end - standing.first;
    standing.stale.clear();
}

/// Draws the areas again: from the kept picture below where there is one, else from the first step; up to the run
/// above and then its picture where there is one, else to the last step. The picture below is copied in first, into
/// all areas at once, as a copy waits for what was drawn before it.
void DrawAreas(const std::vector<PixelBox>& areas, const Standing& below, const Standing& above) {
    State& s = *state;
    const Surfaces surfaces = PictureSurfaces();
    if (below.holds) {
        for (const PixelBox& area : areas) Copy(s.below.target.framebuffer, surfaces.picture, area);
    }
    const size_t first = below.holds ? below.count : 0;
    const bool layOver = above.holds && above.first >= first;
    for (const PixelBox& area : areas) {
        RunSteps(s.now, first, layOver ? above.first : s.now.steps.size(), surfaces, area);
        if (layOver) RunSteps(s.above.layDown, 0, 1, surfaces, area);
    }
}

bool DrawsAnything(const Recording& steps, size_t count) {
    return std::any_of(steps.steps.begin(), steps.steps.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const Step& step) { return step.kind == Step::Kind::Draw; });
}

/// Makes the kept pictures again when much of the screen is drawn again and a longer still run would stand in for
/// more of it than the kept ones do.
void RenewKept(Standing& below, Standing& above) {
    State& s = *state;
    if (s.frame - s.lastMade < kSteadyFrames) return;
    const size_t belowCount = *std::ranges::min_element(s.belowCounts);
    const size_t aboveFirst = *std::ranges::max_element(s.aboveStarts);
    const size_t count = s.now.steps.size();
    if (belowCount > 0 && DrawsAnything(s.now, belowCount) && (!below.holds || belowCount != below.count)) {
        MakeBelow(belowCount);
        below = BelowStanding();
        s.lastMade = s.frame;
    }
    const size_t belowEnd = below.holds ? below.count : 0;
    if (aboveFirst < count && aboveFirst >= belowEnd && (!above.holds || aboveFirst != above.first)) {
        MakeAbove(aboveFirst);
        above = AboveStanding();
        s.lastMade = s.frame;
    }
}

/// Draws the frame where it differs from the last, over and under the kept pictures where they hold.
void DrawDifference() {
    State& s = *state;
    const Difference difference = Compare(s.last, s.now, Whole());
    const size_t slot = static_cast<size_t>(s.frame++ % kSteadyFrames);
    s.belowCounts[slot] = CutAtOrBelow(s.now, difference.firstLarge);
    s.aboveStarts[slot] = std::max(difference.endLarge, ComposingFrom(s.now));
    if (difference.areas.empty()) return;
    s.changed = true;
    for (const PixelBox& area : difference.areas) AddArea(s.unshown.areas, area);

    Standing below = BelowStanding();
    Standing above = AboveStanding();
    if (below.holds && !s.below.target.stencil && UsesStencil(s.now, 0, below.count)) below.holds = false;
    if (!below.holds) Drop(s.below);
    if (!above.holds) Drop(s.above);
    if (below.holds) Refresh(s.below, below, below.count, /*fromClear=*/false);
    if (above.holds) Refresh(s.above, above, s.now.steps.size(), /*fromClear=*/true);
    // Kept pictures are worth their making when much of the screen is drawn again over or under them.
    if (AreaOf(difference.areas) * 4 >= Whole().Area() && s.frame >= kSteadyFrames) RenewKept(below, above);
    DrawAreas(difference.areas, below, above);
}

/// Draws the steps not yet drawn, whole. A frame drawn so stands still in no part of it.
void DrawRest() {
    State& s = *state;
    RunSteps(s.now, s.drawn, s.now.steps.size(), PictureSurfaces(), Whole());
    ChangedWhole();
    if (s.finished) return;
    const size_t slot = static_cast<size_t>(s.frame++ % kSteadyFrames);
    s.belowCounts[slot] = 0;
    s.aboveStarts[slot] = s.now.steps.size();
}

} // namespace

void Begin() {
    State& s = *state;
    // A frame whose steps were never drawn leaves the picture behind them.
    if (!s.finished && !s.now.steps.empty()) s.lost = true;
    std::swap(s.last, s.now);
    s.now.Clear();
    s.drawn = 0;
    s.finished = false;
    s.changed = false;
}

Recording& Steps() { return state->now; }

void Finish() {
    State& s = *state;
    PreparePicture();
    const size_t count = s.now.steps.size();
    if (s.finished && s.drawn == count) return;
    if (s.finished || s.lost || s.whole || s.drawn > 0) {
        DrawRest();
    } else {
        DrawDifference();
    }
    s.finished = true;
    s.lost = false;
    s.drawn = count;
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
}

bool Changed() { return state->changed; }

GLuint Framebuffer() { return state->own.framebuffer; }

std::span<const PixelBox> CopyToWindow(bool holdsLast) {
    State& s = *state;
    s.copied.clear();
    if (holdsLast && !s.unshown.whole) {
        std::swap(s.copied, s.unshown.areas);
    } else {
        s.copied.push_back(Whole());
    }
    s.unshown.Clear();
    if (s.own.framebuffer) {
        for (const PixelBox& area : s.copied) Copy(s.own.framebuffer, 0, area);
    }
    return s.copied;
}

void DrawWholeInto(GLuint framebuffer) {
    const State& s = *state;
    RunSteps(s.now, 0, s.now.steps.size(), {framebuffer, s.size}, Whole());
}

void DrawOver(const Recording& steps) {
    State& s = *state;
    PreparePicture();
    RunSteps(steps, 0, steps.steps.size(), PictureSurfaces(), Whole());
    s.lost = true;
    ChangedWhole();
}

void BeforeDrawingInto(uint64_t content) {
    State& s = *state;
    if (s.finished) return;
    const auto reads = [&](const Step& step) { return step.textureContent == content || step.holeContent == content; };
    if (std::none_of(s.now.steps.begin() + static_cast<std::ptrdiff_t>(s.drawn), s.now.steps.end(), reads)) return;
    PreparePicture();
    RunSteps(s.now, s.drawn, s.now.steps.size(), PictureSurfaces(), Whole());
    s.drawn = s.now.steps.size();
    ChangedWhole();
}

void SetDrawWhole(bool whole) {
    State& s = *state;
    if (s.whole == whole) return;
    s.whole = whole;
    s.lost = true;
    Drop(s.below);
    Drop(s.above);
}

bool DrawsWhole() { return state->whole; }

} // namespace Engine::ScreenFrame
