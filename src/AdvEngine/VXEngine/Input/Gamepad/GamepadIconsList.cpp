/*
 * Looks up icon templates and the current controller's sprite sheet. Templates are found either by
 * controller element or by action name, with different rules for several matches and for none.
 * SetTextureCollection stores an index that CurrenTextureCollection later turns into a collection.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"

#include "AdvEngine/VXEngine/Input/Gamepad/InputMapActionNames.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"

#include <algorithm>

ENGINE_RECORD(VX::GamepadTextureCollection, GamepadName, Collection);
ENGINE_TYPE(VX::GamepadIconsList, Engine::Component, DefaultIcon, IconsList, TextureCollections);

namespace VX {

namespace {

// A one-letter name ("A") must be the whole element; a longer one ("Stick") may be a part of it.
bool Matches(const std::string& listed, std::string_view element) {
    if (listed.size() == 1) return listed == element;
    return !listed.empty() && element.find(listed) != std::string_view::npos;
}

} // namespace

Ref<GamepadButtonIcon> GamepadIconsList::GetButtonIconPrefab(std::string_view buttonName, bool uiIcon) const {
    if (buttonName.empty()) return nullptr;
    Ref<GamepadButtonIcon> found;
    for (const Ref<GamepadButtonIcon>& icon : IconsList) {
        // Interface and scene templates share one list, so the flag must match exactly before
        // names are compared.
        if (!icon || icon->UiIcon != uiIcon) continue;
        if (std::ranges::any_of(icon->ButtonNames, [&](const std::string& name) { return Matches(name, buttonName); }))
            found = icon;
    }
    return found;
}

// An unknown name gives DefaultIcon, but a known action that no template lists gives none, so
// callers must check the result. The first match wins here, unlike in GetButtonIconPrefab.
Ref<GamepadButtonIcon> GamepadIconsList::GetButtonIconPrefabByAction(std::string_view actionName) const {
    const std::optional<InputMapActionNames> action = ParseInputMapActionName(actionName);
    if (!action) return DefaultIcon;
    const auto found = std::ranges::find_if(IconsList, [&](const Ref<GamepadButtonIcon>& icon) {
        return icon && std::ranges::count(icon->ActionNames, *action) > 0;
    });
    return found == IconsList.end() ? nullptr : *found;
}

std::string GamepadIconsTextureCollectionNameGenerator::Generate(std::string_view joystickName) {
    std::string key(joystickName);
    // Removes spaces only: "Wireless Controller" becomes "WirelessController". Case is kept, and
    // the later comparison is exact.
    std::erase(key, ' ');
    return key;
}

void GamepadIconsList::SetTextureCollection(std::string_view joystickName) {
    const std::string key = GamepadIconsTextureCollectionNameGenerator::Generate(joystickName);
    const auto found = std::ranges::find(TextureCollections, key, &GamepadTextureCollection::GamepadName);
    // An unlisted controller falls back to index 0, the first collection, not to the one used
    // before.
    mCurrentCollectionIndex = found == TextureCollections.end() ? 0 : found - TextureCollections.begin();
}

const GamepadTextureCollection* GamepadIconsList::CurrenTextureCollection() const {
    // With an empty list the index is still 0, and 0 < 0 fails, so the result is null.
    return mCurrentCollectionIndex < TextureCollections.size() ? &TextureCollections[mCurrentCollectionIndex] : nullptr;
}

} // namespace VX
