#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class PageChange;

/// Shows the page object of its changer's current page and hides the others.
class PageVisual : public Component {
public:
    std::vector<Ref<SceneObject>> Pages;
    Ref<PageChange> pageChanger;

    void InitializePageChanger();
    void OnPageChange(int oldPage, int newPage);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace VX
