#include "Engine/Graphics/Painter.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/ScreenFrame.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Scenes.h"

namespace Engine {

// The overlay's shapes, kept by Overlay.cpp.
namespace OverlayShapes {
void Record(DrawList::Sink& sink, Vec2i screen, Recording& into);
}

namespace {

/// A renderer to draw this frame. The pointers are good for the frame's drawing only.
struct Drawn {
    const Renderer* renderer;
    Renderer::SortKey key;
    int treeIndex;
    int layer;
};

/// A subtree drawn above the cameras.
struct Layer {
    const SceneObject* root;
    int order;
};

/// What a camera last drew into its target, which then held `content`.
struct TargetPicture {
    uint64_t content = 0;
    Recording steps;
    int64_t frame = 0;
};

struct Frame {
    std::vector<Drawn> renderers;
    std::vector<Layer> layers;
    std::vector<const Drawn*> visible;
    DrawList::Sink sink;
    Recording camera;
    std::vector<TargetPicture> targets;
    int64_t count = 0;
};

RunStatic<Frame> frame;

const ScreenLayer* ScreenLayerOf(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const auto* layer = dynamic_cast<const ScreenLayer*>(&component);
        if (layer && component.IsEnabled() && layer->IsScreenLayer()) return layer;
    }
    return nullptr;
}

/// The renderers below an object, leaving out (and listing in `layers`) the subtrees of screen layers; with no list,
/// takes them in.
void Collect(const SceneObject& object, std::vector<Drawn>& out, std::vector<Layer>* layers) {
    if (!object.IsActiveInHierarchy()) return;
    if (layers) {
        if (const ScreenLayer* layer = ScreenLayerOf(object)) {
            layers->push_back({&object, layer->ScreenOrder()});
            return;
        }
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
        if (renderer && renderer->IsEnabled()) {
            out.push_back({renderer, renderer->Key(), static_cast<int>(out.size()), object.Layer()});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out, layers);
}

bool DrawsBefore(const Drawn* a, const Drawn* b) {
    if (a->key.layerRank != b->key.layerRank) return a->key.layerRank < b->key.layerRank;
    if (a->key.order != b->key.order) return a->key.order < b->key.order;
    if (a->key.z != b->key.z) return a->key.z > b->key.z;
    return a->treeIndex < b->treeIndex;
}

PixelBox Round(Rect rect) {
    const int left = RoundToInt(rect.x);
    const int bottom = RoundToInt(rect.y);
    return {left, bottom, RoundToInt(rect.x + rect.width) - left, RoundToInt(rect.y + rect.height) - bottom};
}

PixelBox Visible(PixelBox box, Vec2i size) {
    const int left = std::clamp(box.x, 0, size.x);
    const int bottom = std::clamp(box.y, 0, size.y);
    const int right = std::clamp(box.x + box.width, 0, size.x);
    const int top = std::clamp(box.y + box.height, 0, size.y);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

StencilUse StencilFor(MaskInteraction interaction) {
    switch (interaction) {
    case MaskInteraction::VisibleInside: return StencilUse::Inside;
    case MaskInteraction::VisibleOutside: return StencilUse::Outside;
    case MaskInteraction::None: break;
    }
    return StencilUse::Off;
}

FilterSettings FiltersOf(const Camera& camera) {
    FilterSettings settings;
    const SceneObject& owner = camera.Owner();
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const Component& component = owner.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (const auto* brightness = dynamic_cast<const BrightnessFilter*>(&component)) {
            settings.brightness *= brightness->Value * (brightness->FollowShared ? BrightnessFilter::Shared() : 1.0f);
            settings.any = true;
        } else if (const auto* adjust = dynamic_cast<const ColorAdjustFilter*>(&component)) {
            settings.offset += adjust->Offset;
            settings.any = true;
        } else if (const auto* blur = dynamic_cast<const BlurFilter*>(&component)) {
            settings.blur = std::max(settings.blur, blur->Radius());
            settings.any = true;
        }
    }
    settings.offset = std::clamp(settings.offset, -0.25f, 0.25f);
    settings.brightness = std::max(settings.brightness, 0.0f);
    return settings;
}

/// The camera's clear, when it clears anything: the stencil is cleared only for a camera that sees masks, as
/// clearing costs a pass over the pixels.
std::optional<Step> ClearOf(const Camera& camera, bool masked, Surface surface, PixelBox visible) {
    const bool color = camera.Clear() == CameraClear::Color;
    if (!color && !masked) return std::nullopt;
    const Rgba background = camera.Background();
    const float alpha = Clamp01(background.a);
    return Step{.kind = Step::Kind::Clear,
                .surface = surface,
                .area = visible,
                .clearColor = {Clamp01(background.r) * alpha, Clamp01(background.g) * alpha,
                               Clamp01(background.b) * alpha, alpha},
                .clearsColor = color,
                .clearsStencil = masked,
                .bounds = visible};
}

std::vector<Ref<SpriteMask>> MasksSeenBy(const Camera& camera) {
    std::vector<Ref<SpriteMask>> masks = SpriteMask::AllEnabled();
    std::erase_if(masks, [&](Ref<SpriteMask> mask) {
        return !mask->IsActiveAndEnabled() || !camera.CullingMask().Contains(mask->Owner().Layer());
    });
    return masks;
}

/// The stencil bit of each mask: one shared by the masks that act on all renderers, one each for the first seven with
/// a range of their own. Past seven, ranged masks share the last bit and so each other's ranges.
std::vector<uint8_t> StencilBitsOf(const std::vector<Ref<SpriteMask>>& masks) {
    std::vector<uint8_t> bits;
    bits.reserve(masks.size());
    int ranged = 0;
    for (const Ref<SpriteMask>& mask : masks) {
        bits.push_back(mask->CustomRange ? static_cast<uint8_t>(2 << std::min(ranged++, 6)) : 1);
    }
    return bits;
}

void SubmitMasks(const std::vector<Ref<SpriteMask>>& masks, const std::vector<uint8_t>& bits, DrawList::Sink& sink,
                 DrawList& list) {
    for (size_t i = 0; i < masks.size(); ++i) {
        sink.SetRenderer(Rgba::White(), nullptr, StencilUse::Write, masks[i]->AlphaCutoff, bits[i]);
        Guard(masks[i], [&] { masks[i]->Submit(list); });
    }
}

/// The bits of the masks that act on a renderer.
uint8_t StencilBitsFor(const Renderer::SortKey& key, const std::vector<Ref<SpriteMask>>& masks,
                       const std::vector<uint8_t>& bits) {
    uint8_t covering = 0;
    for (size_t i = 0; i < masks.size(); ++i) {
        if (masks[i]->Affects(key)) covering |= bits[i];
    }
    return covering;
}

void SubmitRenderers(const Camera& camera, const std::vector<Ref<SpriteMask>>& masks, const std::vector<uint8_t>& bits,
                     DrawList::Sink& sink, DrawList& list) {
    std::vector<const Drawn*>& visible = frame->visible;
    visible.clear();
    for (const Drawn& drawn : frame->renderers) {
        if (camera.CullingMask().Contains(drawn.layer)) visible.push_back(&drawn);
    }
    std::ranges::sort(visible, DrawsBefore);
    for (const Drawn* drawn : visible) {
        const Renderer& renderer = *drawn->renderer;
        const Ref<Material> material = renderer.SharedMaterial();
        const StencilUse stencil = StencilFor(renderer.MaskInteraction());
        const uint8_t covering = stencil == StencilUse::Off ? 0 : StencilBitsFor(drawn->key, masks, bits);
        sink.SetRenderer(renderer.Color(), material.Get(), stencil, -1, covering);
        Guard(renderer, [&] { renderer.Submit(list); });
    }
}

/// Records what the camera draws into a picture of that size: its clear, masks and renderers, then its filters.
void RecordCamera(const Camera& camera, Vec2i size, Recording& into) {
    if (size.x <= 0 || size.y <= 0) return;
    const Rect rect = camera.PixelRect();
    const PixelBox whole = Round(rect);
    const PixelBox visible = Visible(whole, size);
    if (visible.IsEmpty()) return;

    const FilterSettings filters = FiltersOf(camera);
    const Surface surface = filters.any ? Surface::Scratch : Surface::Picture;
    const size_t firstStep = into.steps.size();
    if (filters.any && camera.Clear() != CameraClear::Color) {
        // The filters pass on the whole rectangle, so it starts as what lies below.
        into.steps.push_back(
            {.kind = Step::Kind::CopyBelow, .surface = Surface::Scratch, .area = visible, .bounds = visible});
    }
    const std::vector<Ref<SpriteMask>> masks = MasksSeenBy(camera);
    if (const std::optional<Step> clear = ClearOf(camera, !masks.empty(), surface, visible))
        into.steps.push_back(*clear);

    DrawList::Sink& sink = frame->sink;
    DrawList list(sink);
    sink.Begin(camera.Projection() * camera.WorldToCamera(), rect, visible);
    const std::vector<uint8_t> bits = StencilBitsOf(masks);
    SubmitMasks(masks, bits, sink, list);
    SubmitRenderers(camera, masks, bits, sink, list);
    sink.Record(into, surface, whole);
    if (filters.any) {
        into.steps.push_back({.kind = Step::Kind::Filter, .area = visible, .filters = filters, .bounds = visible});
    }
    // Half a camera's picture stands for nothing while it waits in the scratch target for its filters, or while its
    // masks are still to be read.
    if (filters.any || !masks.empty()) {
        for (size_t index = firstStep + 1; index < into.steps.size(); ++index) into.steps[index].cutBefore = false;
    }
}

bool SameRecording(const Recording& a, const Recording& b) {
    if (a.steps.size() != b.steps.size()) return false;
    for (size_t index = 0; index < a.steps.size(); ++index) {
        if (!SameStep(a, a.steps[index], b, b.steps[index])) return false;
    }
    return true;
}

/// Draws the camera into its target, unless the target still holds what the camera drew last and the same would be
/// drawn again.
void DrawIntoTarget(const Camera& camera, Texture& target, bool always) {
    Recording& steps = frame->camera;
    steps.Clear();
    const Vec2i size = target.Size();
    RecordCamera(camera, size, steps);
    if (steps.steps.empty()) return;
    const GLuint framebuffer = Gpu::TargetOf(target);
    Texture::Gpu& gpu = target.GpuSide();
    std::vector<TargetPicture>& pictures = frame->targets;
    auto kept = std::ranges::find(pictures, gpu.content, &TargetPicture::content);
    if (kept != pictures.end()) kept->frame = frame->count;
    if (!always && kept != pictures.end() && SameRecording(kept->steps, steps)) return;

    ScreenFrame::BeforeDrawingInto(gpu.content);
    RunSteps(steps, 0, steps.steps.size(), {framebuffer, size}, {0, 0, size.x, size.y});
    gpu.rendered = true;
    gpu.content = Gpu::NewContent();
    if (kept == pictures.end()) kept = pictures.insert(pictures.end(), TargetPicture{});
    kept->content = gpu.content;
    kept->frame = frame->count;
    std::swap(kept->steps, steps);
}

void DrawCamera(const Camera& camera, bool always) {
    if (Texture* target = camera.Target().Get()) {
        DrawIntoTarget(camera, *target, always);
        return;
    }
    RecordCamera(camera, Screen::Size(), ScreenFrame::Steps());
}

/// The screen layers, above every camera, each with its renderers in the cameras' order.
void DrawScreenLayers(Vec2i screen) {
    if (frame->layers.empty() || screen.x <= 0 || screen.y <= 0) return;
    std::ranges::stable_sort(frame->layers, {}, &Layer::order);
    const Vec2 size(screen);
    // Pixels from the lower left.
    Mat4 projection(1);
    projection[0][0] = 2.0f / size.x;
    projection[1][1] = 2.0f / size.y;
    projection[3][0] = -1;
    projection[3][1] = -1;
    DrawList::Sink& sink = frame->sink;
    DrawList list(sink);
    sink.Begin(projection, {0, 0, size.x, size.y}, {0, 0, screen.x, screen.y});
    std::vector<Drawn> renderers;
    std::vector<const Drawn*> ordered;
    for (const Layer& layer : frame->layers) {
        renderers.clear();
        Collect(*layer.root, renderers, nullptr);
        ordered.clear();
        for (const Drawn& drawn : renderers) ordered.push_back(&drawn);
        std::ranges::sort(ordered, DrawsBefore);
        for (const Drawn* drawn : ordered) {
            const Renderer& renderer = *drawn->renderer;
            sink.SetRenderer(renderer.Color(), renderer.SharedMaterial().Get(), StencilUse::Off);
            Guard(renderer, [&] { renderer.Submit(list); });
        }
    }
    sink.Record(ScreenFrame::Steps(), Surface::Picture, {0, 0, screen.x, screen.y});
}

/// Whether the first camera to draw on the screen fills all of it, so that the screen need not be cleared first.
bool CoversScreen(const std::vector<Ref<Camera>>& cameras, Vec2i screen) {
    const auto first = std::ranges::find_if(cameras, [](Ref<Camera> camera) { return !camera->Target(); });
    if (first == cameras.end() || (*first)->Clear() != CameraClear::Color || (*first)->Background().a < 1) return false;
    const PixelBox visible = Visible(Round((*first)->PixelRect()), screen);
    return visible == PixelBox{0, 0, screen.x, screen.y};
}

/// Drops what is kept of the targets that no camera drew into in the last frame.
void ForgetUnusedTargets() {
    std::erase_if(frame->targets, [](const TargetPicture& kept) { return kept.frame < frame->count - 1; });
}

} // namespace

void Painter::DrawCameras() {
    ScreenFrame::Begin();
    ++frame->count;
    const Vec2i screen = Screen::Size();
    const std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    if (!CoversScreen(cameras, screen)) {
        const PixelBox whole{0, 0, screen.x, screen.y};
        ScreenFrame::Steps().steps.push_back({.kind = Step::Kind::Clear,
                                              .area = whole,
                                              .clearColor = {0, 0, 0, 1},
                                              .clearsColor = true,
                                              .bounds = whole});
    }

    frame->renderers.clear();
    frame->layers.clear();
    for (const Ref<SceneObject> top : Scenes::TopObjects()) Collect(*top, frame->renderers, &frame->layers);
    for (const Ref<Camera> camera : cameras) {
        Guard(camera, [&] { Engine::DrawCamera(*camera, /*always=*/false); });
    }
    DrawScreenLayers(screen);
    frame->renderers.clear();
    frame->layers.clear();
    ForgetUnusedTargets();
}

void Painter::DrawCamera(Camera& camera) {
    frame->renderers.clear();
    // One camera's picture leaves out what is drawn above the cameras.
    std::vector<Layer> layers;
    for (const Ref<SceneObject> top : Scenes::TopObjects()) Collect(*top, frame->renderers, &layers);
    if (camera.Target()) {
        Guard(camera, [&] { Engine::DrawCamera(camera, /*always=*/true); });
    } else {
        Recording& steps = frame->camera;
        steps.Clear();
        Guard(camera, [&] { RecordCamera(camera, Screen::Size(), steps); });
        ScreenFrame::DrawOver(steps);
    }
    frame->renderers.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFrame::Framebuffer());
}

void Painter::FinishFrame() {
    const Vec2i screen = Screen::Size();
    if (screen.x > 0 && screen.y > 0) OverlayShapes::Record(frame->sink, screen, ScreenFrame::Steps());
    ScreenFrame::Finish();
}

} // namespace Engine
