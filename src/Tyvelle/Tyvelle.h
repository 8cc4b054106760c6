#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The on-screen keyboard bound to one input object: appends or erases characters of that object's text and closes
/// itself. Opened by name from the resource "Tyvelle" or by the show buttons.
class Tyvelle : public Component {
public:
    static constexpr const char* ResourceName = "Tyvelle";
    static constexpr char Backspace = '\b';

    /// The longest text a key may make; 0 or less for no limit. Set with every input object.
    static inline RunStatic<int> textLimit;
    /// "DONE" was pressed; listeners remove the keyboard themselves.
    static inline StaticEvent<> OnCloseKeyboardBroadcast;

    /// The keyboard bound to that object: the one open already, or a new copy on the canvas.
    static Ref<Tyvelle> Open(Ref<SceneObject> canvas, Ref<SceneObject> inputObject);
    /// Closes every keyboard present.
    static void Close();
    static bool IsOpen();

    Ref<SceneObject> inputObject() const { return _inputObject; }
    void SetinputObject(Ref<SceneObject> input);
    /// The text being edited: the input object's text property, else its name; "" without an object.
    std::string text() const;
    void Settext(const std::string& value);

    /// Types one key: the backspace character erases the last character, anything else is appended within the limit.
    void SendKeyString(const std::string& key);
    void CloseKeyboard();

private:
    Routine ReactivateInput(Ref<SceneObject> input);

    Ref<SceneObject> _inputObject;
};

/// Opens the keyboard on a canvas for an input object (its own object when unset), or closes all keyboards.
class OpenTyvelle : public Component {
public:
    Ref<SceneObject> TyvelleObject;
    Ref<SceneObject> inputObject;

    void OpenKeyboard();
    void CloseKeyboard();
};

} // namespace VX
