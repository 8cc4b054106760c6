#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// The two page buttons of the diary's journal.

namespace Adv {

class Diary_Journal;

class Diary_Journal_JourneyButton : public ButtonHandler {
public:
    Ref<Diary_Journal> journal;
    void OnButtonClick() override;
};

class Diary_Journal_TODOButton : public ButtonHandler {
public:
    Ref<Diary_Journal> journal;
    void OnButtonClick() override;
};

} // namespace Adv
