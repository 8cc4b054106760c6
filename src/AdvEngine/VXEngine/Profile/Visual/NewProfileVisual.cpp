/*
 * Creates a profile from the text of a label and then selects it. CreateClick refuses an empty or
 * taken name by loading the matching prompt panel; otherwise creation, selection and naming follow
 * one another through callbacks.
 */
#include "AdvEngine/VXEngine/Profile/Visual/NewProfileVisual.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::NewProfileVisual, Engine::Component, ProfileNameObject, SceneName_PromptEnterName,
            SceneName_ProfileExist, CloseAfterCreate, CreateClick);

namespace VX {

std::string NewProfileVisual::GetInputName() {
    if (!ProfileNameObject) {
        Log::Error("ProfileNameObject == null!", this);
        return {};
    }
    const Ref<UI::Text> label = ProfileNameObject->GetComponent<UI::Text>();
    if (!label) {
        Log::Error("UILabel component not found in ProfileNameObject!", this);
        return {};
    }
    return label->GetText();
}

void NewProfileVisual::CreateClick() {
    const std::string name = GetInputName();
    // For a free, non-empty name this choice is not used, because the branch below is skipped.
    const std::string& panel = name.empty() ? SceneName_PromptEnterName : SceneName_ProfileExist;
    if (name.empty() || Profile::IsProfileExist(name)) {
        if (!panel.empty()) ProfilePanels::Load(panel);
        return;
    }
    Profile::CreateProfile(name, Callback<bool>(this, [this, name] {
                               // Named once selected, so that it is uploaded and no cloud adoption takes its place.
                               // The selection ends after the panel may have closed, so nothing of it is kept.
                               Profile::SelectProfile(name, Callback<>([name] {
                                                          // Marking acts on whichever profile is current, so
                                                          // the name is compared first; otherwise a different
                                                          // selected profile would be marked as named.
                                                          if (Profile::GetSelectedProfile() == name)
                                                              Profile::SetProfileNamed();
                                                      }));
                               // This follows the request to select and does not wait for the
                               // selection's own callback.
                               if (CloseAfterCreate) ProfilePanels::CloseOwn(*this);
                           }));
}

} // namespace VX
