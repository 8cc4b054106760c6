#pragma once

#include "AdvEngine/VXEngine/HintEdit/HintEditAction.h"

namespace VX {

class HintEditManager;
class UIHintKeyCreateWindow;

/// The editor's window for one entry: opened over the interface, closed by its own buttons.
class HintEditManagerGUI {
public:
    static constexpr const char* WindowTemplate = "UI/UIActionZoneEditor";
    static constexpr const char* InterfaceCamera = "UI_MainCamera";

    explicit HintEditManagerGUI(Ref<HintEditManager> owner) : _owner(owner) {}

    bool IsOpenEditor() const { return static_cast<bool>(_createWindow); }
    Ref<UIHintKeyCreateWindow> Window() const { return _createWindow; }

    /// Under the first canvas below the interface camera; nothing opens when there is none.
    void OpenWindow(const HintEditAction& hint);
    void CloseCreateWindow();
    /// The window's close button: no entry is edited any more.
    void Close();
    void SaveHint(HintEditAction hint);

private:
    std::string _newHintActionKey = "New Hint Action Key";
    std::string _newLocaleKey = "New Key";
    std::string _newLocaleValue = "New Value";
    Ref<HintEditManager> _owner;
    Ref<UIHintKeyCreateWindow> _createWindow;
};

} // namespace VX
