/*
 * Copies a hint entry into the window's text fields and back. Show keeps the whole entry in _hint,
 * and Read overlays the field texts on a copy of it, so parts without a field survive the edit.
 * Save and delete pass that copy to the owner's GUI, so Show must have set an owner first.
 */
#include "AdvEngine/VXEngine/HintEdit/UIHintKeyCreateWindow.h"

#include "AdvEngine/VXEngine/HintEdit/HintEditManager.h"
#include "AdvEngine/VXEngine/HintEdit/HintEditManagerGUI.h"
#include "Engine/UI/TextField.h"

ENGINE_TYPE(VX::UIHintKeyItem, Engine::Component, _keyInputField, _engInputField, _rusInputField);
ENGINE_TYPE(VX::UIHintKeyCreateWindow, Engine::Component, _keyItems, _descr, OnSave, OnDelete, OnClose);

namespace VX {
namespace {

void Fill(const Ref<UI::TextField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

std::string TextOf(const Ref<UI::TextField>& field) { return field ? field->GetText() : std::string(); }

} // namespace

void UIHintKeyItem::Show(const HintActionLocaleKey& locale) {
    Fill(_keyInputField, locale.Key);
    Fill(_engInputField, locale.Eng);
    Fill(_rusInputField, locale.Rus);
}

HintActionLocaleKey UIHintKeyItem::Read() const {
    return {TextOf(_keyInputField), TextOf(_engInputField), TextOf(_rusInputField)};
}

void UIHintKeyCreateWindow::Show(const HintEditAction& hint, Ref<HintEditManager> owner) {
    _hint = hint;
    _owner = owner;
    Fill(_descr, hint.HintDescr);
    // Stops at the shorter list: with three rows and five locales, the last two are not shown, and
    // Read returns them unchanged.
    for (size_t i = 0; i < _keyItems.size() && i < hint.ActionLocales.size(); ++i) {
        if (_keyItems[i]) _keyItems[i]->Show(hint.ActionLocales[i]);
    }
}

HintEditAction UIHintKeyCreateWindow::Read() const {
    HintEditAction hint = _hint;
    hint.HintDescr = TextOf(_descr);
    for (size_t i = 0; i < _keyItems.size() && i < hint.ActionLocales.size(); ++i) {
        if (_keyItems[i]) hint.ActionLocales[i] = _keyItems[i]->Read();
    }
    return hint;
}

void UIHintKeyCreateWindow::OnSave() {
    // Entry and owner are taken into locals before the window closes, so the save needs nothing
    // from the window afterwards.
    const HintEditAction hint = Read();
    const Ref<HintEditManager> owner = _owner;
    if (!owner) return;
    owner->Gui().CloseCreateWindow();
    owner->Gui().SaveHint(hint);
}

void UIHintKeyCreateWindow::OnDelete() {
    HintEditAction hint = Read();
    // Deletion takes the same path as saving; only this mark tells them apart.
    hint.UploadActionType = EHintUploadActionType::REMOVE;
    const Ref<HintEditManager> owner = _owner;
    if (!owner) return;
    owner->Gui().CloseCreateWindow();
    owner->Gui().SaveHint(hint);
}

void UIHintKeyCreateWindow::OnClose() {
    if (const Ref<HintEditManager> owner = _owner) owner->Gui().Close();
}

} // namespace VX
