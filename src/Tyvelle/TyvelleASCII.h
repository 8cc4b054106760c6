#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class Tyvelle;

/// The six boards of the on-screen keyboard (letters, numbers, Russian letters, each plain and shifted), switched by
/// the Shift, Alt and Lang keys. A key's object name is what it types, apart from the control keys. Also reads the
/// arrow and Return keys of a hardware keyboard.
class TyvelleASCII : public Component {
public:
    static constexpr const char* DoneKey = "DONE";
    static constexpr const char* AltKey = "ALT";
    static constexpr const char* ShiftKey = "SHIFT";
    static constexpr const char* LangKey = "LANG";
    static constexpr const char* BackspaceKey = "BACKSPACE";

    static Ref<TyvelleASCII> Get() { return *intance; }

    Ref<Tyvelle> tyvelle;
    bool ShiftDown = false;
    bool AltDown = false;
    bool RusDown = false;
    Ref<SceneObject> alphaBoardUnsfhifted;
    Ref<SceneObject> alphaBoardSfhifted;
    Ref<SceneObject> numberBoardUnshifted;
    Ref<SceneObject> numberBoardShifted;
    Ref<SceneObject> alphaBoardUnsfhiftedRu;
    Ref<SceneObject> alphaBoardSfhiftedRu;

    /// Shows exactly the board the toggles name, then refreshes the selection.
    void Refresh(bool firstTime);
    bool GetShiftDown() const { return ShiftDown; }
    void SetShiftDown(bool shift);
    /// A key was pressed: the control keys switch boards or close, any other key types its name.
    void OnKeyDown(Ref<SceneObject> key);

private:
    static inline RunStatic<Ref<TyvelleASCII>> intance;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
