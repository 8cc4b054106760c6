/*
 * Rereads the text files on a click and refreshes the labels while the game runs. The click sets
 * the busy flag and label, and Update does the work a frame later. ReloadTexts first has
 * ImportTexts check the sources, and goes on to ShowNewTexts only if they can all be read.
 * OnTextsUpdated then makes the button usable again.
 */
#include "AdvEngine/VXEngine/Interface/Button_TextsUpdate.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Core/Json.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::Button_TextsUpdate, VX::ButtonHandler, ButtonText, SourceResource);

namespace VX {
namespace {

constexpr std::string_view kTextsFolder = "Localization";

} // namespace

void Button_TextsUpdate::OnCreate() {
    // The base binds the click event; without this call OnButtonClick would not be reached.
    ButtonHandler::OnCreate();
    ShowLabel(IdleText);
}

void Button_TextsUpdate::ShowLabel(const char* text) {
    if (ButtonText) ButtonText->SetText(text);
}

void Button_TextsUpdate::OnButtonClick() {
    if (isTextsUpdating) return;
    // Blocks further clicks until OnTextsUpdated, so two updates cannot overlap.
    isTextsUpdating = true;
    ShowLabel(BusyText);
    StartRoutine(Update());
}

Routine Button_TextsUpdate::Update() {
    // The label shows the work for a frame before the game stalls on the files.
    co_await NextFrame();
    ReloadTexts();
    // Runs after a failed reload too, or the button would stay busy.
    OnTextsUpdated();
}

bool Button_TextsUpdate::ReloadTexts() {
    if (!ImportTexts()) return false;
    ShowNewTexts();
    return true;
}

bool Button_TextsUpdate::ImportTexts() {
    const std::vector<std::string> sources = Resources::List(kTextsFolder, ".json");
    if (sources.empty()) {
        Log::Error("Button_TextsUpdate: there are no text sources to update from; the texts stay as they are");
        return false;
    }
    // The parsed files are not kept; this is a check made before anything changes. If the second
    // of three files is bad, the third is not read and no label is touched.
    for (const std::string& source : sources) {
        const std::optional<Json> texts = Resources::LoadJson(source);
        // Valid JSON is not enough: a file whose top level is an array, for instance, is refused.
        if (!texts || !texts->IsObject()) {
            Log::Error(fmt::format("Button_TextsUpdate: {} cannot be read; the texts stay as they are", source));
            return false;
        }
    }
    return true;
}

void Button_TextsUpdate::ShowNewTexts() {
    // Must come before the loop, so that the labels look up their terms in the new texts.
    UI::Localization::Reload();
    // A label shows its term again only when the term or the language changed, so each is told to, hidden ones too.
    for (const Ref<UI::Localize>& label : FindComponents<UI::Localize>(Inactive::Include)) {
        label->OnLocalize(/*force=*/true);
    }
}

void Button_TextsUpdate::OnTextsUpdated() {
    isTextsUpdating = false;
    ShowLabel(IdleText);
}

bool Button_TextsUpdate::LoadSource() {
    // The previous copy goes first, so at most one is held, and after a failed load the reference
    // is null.
    if (sourceObject_) Destroy(sourceObject_);
    sourceObject_ = nullptr;
    const Ref<SceneObject> original = Resources::Load<SceneObject>(SourceResource);
    if (!original) {
        Log::Error(fmt::format("Button_TextsUpdate: there is no text-source object \"{}\"", SourceResource), this);
        return false;
    }
    const Ref<vxApplication> application = vxApplication::Instance();
    // The copy is placed under the application's object, or has no parent when there is no
    // application.
    sourceObject_ = Instantiate(original, application ? Ref<SceneObject>(&application->Owner()) : nullptr);
    return true;
}

} // namespace VX
