#include "AllocationCounter.h"
#include "BenchRun.h"

#include "Engine/Engine.h"
#include "Engine/UI/FrameRateCounter.h"
#include "Engine/UI/OverlayGui.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace {

/// How often the texts of the loaded scenes have been laid out, all together.
int Layouts() {
    int layouts = 0;
    for (const Ref<UI::Text>& text : FindComponents<UI::Text>()) layouts += text->Layout().LayoutCount();
    return layouts;
}

/// A frame of the gallery of every widget, drawn offscreen at 1280 x 720, in which nothing changes: no text is laid out
/// again and no texture is written.
void UnchangedInterfaceFrame(benchmark::State& state) {
    BenchRun bench(PictureMode::Offscreen);
    Scenes::LoadNow("WidgetGallery");
    for (int i = 0; i < 3; ++i) bench.run.Step();
    const int before = Layouts();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) bench.run.Step();
    }
    state.counters["layouts"] = Layouts() - before;
    if (Layouts() != before) state.SkipWithError("an unchanged screen laid text out again");
}
BENCHMARK(UnchangedInterfaceFrame)->Unit(benchmark::kMicrosecond);

/// Laying out and drawing a paragraph into its picture, as a changed text costs once.
void TextLayoutOfAParagraph(benchmark::State& state) {
    UI::TextLayout layout;
    UI::TextSettings settings;
    settings.Size = 22;
    const std::string text = "The lamp burns low. <color=#5a2226>Find the brass key</color> before dusk, and the door "
                             "of the <b>mourning vale</b> opens. Зеркало помнит всё.";
    int round = 0;
    for (auto _ : state) layout.Update(text, settings, {480, 150.0f + static_cast<float>(round++ % 2)});
}
BENCHMARK(TextLayoutOfAParagraph)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

/// A debug panel of the overlay: a row of buttons and a column of labels, the same in every frame.
class OverlayPanel : public Component {
    void OnOverlay() override {
        for (int i = 0; i < 8; ++i) {
            const float step = static_cast<float>(i);
            UI::OverlayGui::Button({step * 85, 0, 80, 20}, fmt::format("Button {}", i));
            UI::OverlayGui::Label({0, 30 + step * 15, 500, 20}, fmt::format("Label number {}", i));
        }
    }
};

} // namespace

ENGINE_TYPE(OverlayPanel, Engine::Component);

/// A frame of overlay widgets and the frame-rate counter at 1280 x 720 in which nothing changes: no text is laid out.
void UnchangedOverlayFrame(benchmark::State& state) {
    BenchRun bench(PictureMode::Offscreen);
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    panel->AddComponent<OverlayPanel>();
    panel->AddComponent<UI::FrameRateCounter>();
    for (int i = 0; i < 12; ++i) bench.run.Step();
    const int before = UI::OverlayGui::LayoutCount();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) bench.run.Step();
    }
    state.counters["layouts"] = UI::OverlayGui::LayoutCount() - before;
    if (UI::OverlayGui::LayoutCount() != before) state.SkipWithError("an unchanged overlay laid text out again");
}
BENCHMARK(UnchangedOverlayFrame)->Unit(benchmark::kMicrosecond);
