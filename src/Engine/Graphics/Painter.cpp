#include "Engine/Graphics/Painter.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Scenes.h"

namespace Engine {

// The overlay's shapes, kept by Overlay.cpp.
namespace OverlayShapes {
void Draw(DrawList::Sink& sink, Vec2i screen);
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

struct Frame {
    std::vector<Drawn> renderers;
    std::vector<Layer> layers;
    std::vector<const Drawn*> visible;
    DrawList::Sink sink;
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

/// What the filters on a camera's object do together.
struct FilterSettings {
    bool any = false;
    float brightness = 1;
    float offset = 0;
    float blur = 0;
};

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

void FilterPass(GLuint into, GLuint source, Vec2 step, float brightness, float offset) {
    const Gpu::Programs& programs = Gpu::Shaders();
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform2f(programs.filterStep, step.x, step.y);
    glUniform1f(programs.filterBrightness, brightness);
    glUniform1f(programs.filterOffset, offset);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// Passes the camera's picture from the first scratch target to its own, through the filters.
void ApplyFilters(const FilterSettings& filters, GLuint framebuffer, Vec2i size, PixelBox visible) {
    const Gpu::Programs& programs = Gpu::Shaders();
    const Gpu::Scratch first = Gpu::ScratchTarget(size, 0);
    glUseProgram(programs.filter);
    glUniform1i(programs.filterSource, 0);
    glBindVertexArray(programs.filterArray);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, size.x, size.y);
    glScissor(visible.x, visible.y, visible.width, visible.height);
    if (filters.blur > 0) {
        // Four taps each way, spread over the radius, which is given for a 720-pixel-high screen.
        const float spacing = filters.blur * static_cast<float>(size.y) / 720.0f / 4.0f;
        const Gpu::Scratch second = Gpu::ScratchTarget(size, 1);
        FilterPass(second.framebuffer, first.texture, {spacing / static_cast<float>(size.x), 0}, 1, 0);
        FilterPass(first.framebuffer, second.texture, {0, spacing / static_cast<float>(size.y)}, 1, 0);
    }
    FilterPass(framebuffer, first.texture, {0, 0}, filters.brightness, filters.offset);
}

/// The stencil is cleared only for a camera that sees masks, as clearing costs a pass over the pixels.
void ClearCamera(const Camera& camera, bool masked) {
    const GLbitfield stencil = masked ? GL_STENCIL_BUFFER_BIT : 0;
    glClearStencil(0);
    if (camera.Clear() != CameraClear::Color) {
        if (masked) glClear(stencil);
        return;
    }
    const Rgba color = camera.Background();
    const float alpha = Clamp01(color.a);
    glClearColor(Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | stencil);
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

void DrawCamera(Camera& camera) {
    Texture* target = camera.Target().Get();
    const Vec2i size = target ? target->Size() : Screen::Size();
    if (size.x <= 0 || size.y <= 0) return;
    const Rect rect = camera.PixelRect();
    const PixelBox whole = Round(rect);
    const PixelBox visible = Visible(whole, size);
    if (visible.width <= 0 || visible.height <= 0) return;

    const GLuint framebuffer = target ? Gpu::TargetOf(*target) : 0;
    const FilterSettings filters = FiltersOf(camera);
    const GLuint drawInto = filters.any ? Gpu::ScratchTarget(size, 0).framebuffer : framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, drawInto);
    glEnable(GL_SCISSOR_TEST);
    glScissor(visible.x, visible.y, visible.width, visible.height);
    if (filters.any && camera.Clear() != CameraClear::Color) {
        // The filters pass on the whole rectangle, so it starts as what lies below.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(visible.x, visible.y, visible.x + visible.width, visible.y + visible.height, visible.x,
                          visible.y, visible.x + visible.width, visible.y + visible.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, drawInto);
    }
    const std::vector<Ref<SpriteMask>> masks = MasksSeenBy(camera);
    ClearCamera(camera, !masks.empty());
    glViewport(whole.x, whole.y, whole.width, whole.height);

    DrawList::Sink& sink = frame->sink;
    DrawList list(sink);
    sink.Begin(camera.Projection() * camera.WorldToCamera(), rect, visible);
    const std::vector<uint8_t> bits = StencilBitsOf(masks);
    SubmitMasks(masks, bits, sink, list);
    SubmitRenderers(camera, masks, bits, sink, list);
    sink.Flush();

    if (filters.any) ApplyFilters(filters, framebuffer, size, visible);
    if (target) target->GpuSide().rendered = true;
}

/// The screen layers, above every camera, each with its renderers in the cameras' order.
void DrawScreenLayers(Vec2i screen) {
    if (frame->layers.empty() || screen.x <= 0 || screen.y <= 0) return;
    std::ranges::stable_sort(frame->layers, {}, &Layer::order);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, screen.x, screen.y);
    glViewport(0, 0, screen.x, screen.y);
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
    sink.Flush();
}

/// Whether the first camera to draw on the screen fills all of it, so that the screen need not be cleared first.
bool CoversScreen(const std::vector<Ref<Camera>>& cameras, Vec2i screen) {
    const auto first = std::ranges::find_if(cameras, [](Ref<Camera> camera) { return !camera->Target(); });
    if (first == cameras.end() || (*first)->Clear() != CameraClear::Color || (*first)->Background().a < 1) return false;
    const PixelBox visible = Visible(Round((*first)->PixelRect()), screen);
    return visible == PixelBox{0, 0, screen.x, screen.y};
}

} // namespace

void Painter::DrawCameras() {
    const Vec2i screen = Screen::Size();
    const std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!CoversScreen(cameras, screen)) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, screen.x, screen.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    frame->renderers.clear();
    frame->layers.clear();
    for (const Ref<SceneObject> top : Scenes::TopObjects()) Collect(*top, frame->renderers, &frame->layers);
    for (const Ref<Camera> camera : cameras) {
        Guard(camera, [&] { DrawCamera(*camera); });
    }
    DrawScreenLayers(screen);
    frame->renderers.clear();
    frame->layers.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Painter::DrawCamera(Camera& camera) {
    frame->renderers.clear();
    // One camera's picture leaves out what is drawn above the cameras.
    std::vector<Layer> layers;
    for (const Ref<SceneObject> top : Scenes::TopObjects()) Collect(*top, frame->renderers, &layers);
    Guard(camera, [&] { Engine::DrawCamera(camera); });
    frame->renderers.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Painter::DrawOverlay() {
    const Vec2i screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    OverlayShapes::Draw(frame->sink, screen);
}

} // namespace Engine
