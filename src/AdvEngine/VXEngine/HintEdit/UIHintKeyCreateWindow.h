#pragma once

#include "AdvEngine/VXEngine/HintEdit/HintEditAction.h"

namespace Engine::UI {
class TextField;
}

namespace VX {

class HintEditManager;

/// One text key's row of the edit window: the key and its English and Russian texts.
class UIHintKeyItem : public Component {
public:
    Ref<UI::TextField> _keyInputField;
    Ref<UI::TextField> _engInputField;
    Ref<UI::TextField> _rusInputField;

    void Show(const HintActionLocaleKey& locale);
    HintActionLocaleKey Read() const;
};

/// The edit window of one hint entry: three key rows, a description, and save, delete and close buttons.
class UIHintKeyCreateWindow : public Component {
public:
    std::vector<Ref<UIHintKeyItem>> _keyItems;
    Ref<UI::TextField> _descr;

    void Show(const HintEditAction& hint, Ref<HintEditManager> owner);
    const HintEditAction& Hint() const { return _hint; }

    void OnSave();
    /// Saves the entry as one to be removed.
    void OnDelete();
    void OnClose();

private:
    /// The entry as the window's fields now have it.
    HintEditAction Read() const;

    Ref<HintEditManager> _owner;
    HintEditAction _hint;
};

} // namespace VX
