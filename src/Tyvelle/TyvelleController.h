#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class ButtonBase;
class TyvelleASCII;

/// Walks a highlighted key over the rows of the keyboard's active board, for arrow keys and the gamepad; in pointer
/// mode nothing is highlighted.
class TyvelleController : public Component {
public:
    enum class VelPos : int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, FIRST = 4, CURRENT = 5 };

    struct MyIntVector {
        int32_t x = -1;
        int32_t y = -1;
    };
    struct Row {
        std::vector<Ref<ButtonBase>> mButtons;
    };
    struct KeyboardType {
        Ref<SceneObject> mKeyboardObj;
        std::vector<Row> mRows;
    };

    static Ref<TyvelleController> Get() { return *intance; }

    /// Keys are pointed at rather than walked to.
    bool IsMouse = true;
    std::vector<Ref<SceneObject>> mKeyboardTypeObj;

    void RefreshKeyboard(bool firstTime);
    void ChangePosSelector(VelPos move);
    void ChangePosSelector(Ref<ButtonBase> button);
    void ClearPosSelector() { mKeyboardCursorPos = {}; }
    /// Presses the highlighted key on that board.
    void OnClick(Ref<TyvelleASCII> keyboard);

    MyIntVector CursorPos() const { return mKeyboardCursorPos; }
    /// The key now highlighted, or none.
    Ref<ButtonBase> SelectedKey() const;
    /// The highlighted key is the interface's selected object, so the interface's own submit presses it.
    bool IsSelectedKeyInterfaceSelection() const;

private:
    static inline RunStatic<Ref<TyvelleController>> intance;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    static KeyboardType BuildKeyboard(Ref<SceneObject> board);
    void Select(int32_t column, int32_t row);
    const Row* RowAt(int32_t row) const;

    std::vector<KeyboardType> mKeyboards;
    int mSelectedKeyboard = -1;
    MyIntVector mKeyboardCursorPos;
};

} // namespace VX
