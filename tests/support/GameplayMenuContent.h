#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <vector>

/// Resources of a small gameplay menu for tests that need the HUD: a root with a camera, a canvas and an event system,
/// and the comparer that names the menu templates.
namespace GameplayMenuContent {

/// Written as "Interface/Nativeui/" + the root's name.
inline constexpr std::string_view kHudRoot = R"({"children": {
    "Camera": {"Camera": {"Clear": "Nothing", "CullingMask": [], "Depth": 5}},
    "Canvas": {"Canvas": {"Mode": "ScreenCamera", "WorldCamera": "../Camera"}, "RectTransform": {}},
    "Events": {"EventSystem": {}, "PointerInputModule": {}}}})";

/// The resource "MenuComparer", showing its menus under the root of that name; menus are resource names.
inline std::string Comparer(std::string_view root, const std::vector<std::string>& menus) {
    std::vector<std::string> links;
    links.reserve(menus.size());
    for (const std::string& menu : menus) links.push_back(fmt::format(R"("@{}")", menu));
    return fmt::format(R"({{"MenuComparer_v2": {{"rootSceneName": "{}", "menuList": [{}]}}}})", root,
                       fmt::join(links, ", "));
}

} // namespace GameplayMenuContent
