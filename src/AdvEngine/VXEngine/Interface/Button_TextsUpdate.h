#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine::UI {
class Text;
}

namespace VX {

/// Reads the game's translated texts again, for writers who are changing them while the game runs. The label says
/// "Updating..." until the texts are in, and "Update texts" again once they are, or once reading them failed.
class Button_TextsUpdate : public ButtonHandler {
public:
    static constexpr const char* IdleText = "Update texts";
    static constexpr const char* BusyText = "Updating...";

    Ref<UI::Text> ButtonText;
    /// The resource of the object that holds the text sources; made again by LoadSource.
    std::string SourceResource = "LocalizationSource";

    void OnButtonClick() override;
    /// Replaces the text-source object under the application object with a fresh copy of its resource.
    bool LoadSource();
    bool IsUpdating() const { return isTextsUpdating; }
    /// Reads every text source again and shows the new texts; false, with the present texts kept, when one cannot be
    /// read.
    static bool ReloadTexts();

private:
    void OnCreate() override;
    void ShowLabel(const char* text);
    Routine Update();
    /// Reads every text source again; the present texts stay when one cannot be read.
    static bool ImportTexts();
    static void ShowNewTexts();
    void OnTextsUpdated();

    bool isTextsUpdating = false;
    Ref<SceneObject> sourceObject_;
};

} // namespace VX
