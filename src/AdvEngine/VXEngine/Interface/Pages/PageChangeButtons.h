#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// Buttons that turn a page changer one page on or back, without its click sounds.

namespace VX {

class PageChange;

class PageChange_ButtonNext : public ButtonHandler {
public:
    Ref<PageChange> PageChanger;
    void OnButtonClick() override;
};

class PageChange_ButtonPrev : public ButtonHandler {
public:
    Ref<PageChange> PageChanger;
    void OnButtonClick() override;
};

} // namespace VX
