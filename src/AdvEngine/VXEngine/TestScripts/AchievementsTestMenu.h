#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Dropdown;
}

namespace VX {

/// A developer menu that grants or takes back the achievement picked in its list; shown only once the store has
/// reported the achievements.
class AchievementsTestMenu : public Component {
public:
    Ref<UI::Dropdown> Dropdown;

    void Add();
    void Remove();

private:
    void OnFirstFrame() override;
    std::string SelectedName() const;
};

} // namespace VX
