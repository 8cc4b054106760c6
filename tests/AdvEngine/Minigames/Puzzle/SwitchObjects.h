#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// A switch at x (and y) of `states` states with its children S0, S1..., tappable, with the Switch fields `fields`.
inline std::string SwitchObject(std::string_view name, int x, int states, std::string_view fields, int y = 360) {
    std::string children;
    std::string list;
    for (int i = 0; i < states; ++i) {
        children += fmt::format(R"({}"S{}": {{}})", i ? ", " : "", i);
        list += fmt::format(R"({}"S{}")", i ? ", " : "", i);
    }
    return fmt::format(
        R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [100, 100]}}, "ClickableObject": {{}},
                             "Switch": {{"SwitchStates": [{}], {}}}, "children": {{{}}}}})",
        name, x, y, list, fields, children);
}
