#include "AllocationCounter.h"
#include "BenchRun.h"

#include "Engine/Engine.h"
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
