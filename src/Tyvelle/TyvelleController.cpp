/*
 * Models each board as rows of buttons and moves a cursor over the rows of the active one. The
 * rows are read once at creation, so keys switched on or off later do not change them.
 * RefreshKeyboard finds the active board, and Select stores the cursor and makes the key the event
 * system's selection. A board index of -1 means that no board has been found yet, and a cursor of
 * -1, -1 means that no key is chosen.
 */
#include "Tyvelle/TyvelleController.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/UI/EventSystem.h"
#include "Tyvelle/KeyboardButtons.h"
#include "Tyvelle/TyvelleASCII.h"

#include <algorithm>

ENGINE_TYPE(VX::TyvelleController, Engine::Component, IsMouse, mKeyboardTypeObj);

namespace VX {

void TyvelleController::OnCreate() {
    *intance = this;
    for (const Ref<SceneObject>& board : mKeyboardTypeObj) {
        if (!board) Log::Error("KeyboardType is null);", this);
        // A null board still gets an entry, without rows, so that positions in mKeyboards match
        // those in mKeyboardTypeObj.
        mKeyboards.push_back(BuildKeyboard(board));
    }
}

void TyvelleController::OnDestroy() {
    if (*intance == Ref<TyvelleController>(this)) *intance = nullptr;
}

void TyvelleController::OnFirstFrame() {
    for (const KeyboardType& keyboard : mKeyboards) {
        for (const Row& row : keyboard.mRows) {
            for (const Ref<ButtonBase>& key : row.mButtons) {
                // A key that already carries the handler keeps it; a second one would broadcast
                // each pointer move twice.
                if (key) key->Owner().GetOrAddComponent<KeyboardButtonEventsHandler>();
            }
        }
    }
}

TyvelleController::KeyboardType TyvelleController::BuildKeyboard(Ref<SceneObject> board) {
    KeyboardType keyboard{.mKeyboardObj = board};
    if (!board) return keyboard;
    for (const Ref<SceneObject>& rowObject : board->Children()) {
        Row row;
        for (const Ref<SceneObject>& key : rowObject->Children()) {
            const Ref<ButtonBase> button = key->GetComponent<ButtonBase>();
            // Tests the key's own active flag and not the hierarchy, since the board may itself be
            // hidden while its rows are read.
            if (button && key->IsActiveSelf()) row.mButtons.push_back(button);
        }
        // A row without keys is kept too, so a row's index equals its object's position under the
        // board.
        keyboard.mRows.push_back(std::move(row));
    }
    return keyboard;
}

void TyvelleController::RefreshKeyboard(bool firstTime) {
    const auto active = std::ranges::find_if(mKeyboards, [](const KeyboardType& keyboard) {
        return keyboard.mKeyboardObj && keyboard.mKeyboardObj->IsActiveSelf();
    });
    if (active == mKeyboards.end()) return;
    mSelectedKeyboard = static_cast<int>(active - mKeyboards.begin());
    if (IsMouse) {
        if (const Ref<UI::EventSystem> events = UI::EventSystem::Current()) events->SetSelected(nullptr);
        // With the cursor unset, SelectedKey returns none, so Return presses nothing until a move
        // chooses a key.
        mKeyboardCursorPos = {};
        return;
    }
    ChangePosSelector(firstTime ? VelPos::FIRST : VelPos::CURRENT);
}

// Returns null for an invalid board index as well as for a row out of range, so callers need only
// one test. The pointer leads into mKeyboards, which is filled in OnCreate only.
const TyvelleController::Row* TyvelleController::RowAt(int32_t row) const {
    if (mSelectedKeyboard < 0 || mSelectedKeyboard >= static_cast<int>(mKeyboards.size())) return nullptr;
    const std::vector<Row>& rows = mKeyboards[mSelectedKeyboard].mRows;
    return row >= 0 && row < static_cast<int32_t>(rows.size()) ? &rows[row] : nullptr;
}

void TyvelleController::Select(int32_t column, int32_t row) {
    const Row* target = RowAt(row);
    if (!target || target->mButtons.empty()) return;
    const auto count = static_cast<int32_t>(target->mButtons.size());
    // Columns wrap: in a row of 10 keys, -1 becomes 9 and 10 becomes 0. A kept column that is too
    // large for a shorter row on a new board also ends at 0.
    if (column < 0) column = count - 1;
    if (column >= count) column = 0;
    if (const Ref<UI::EventSystem> events = UI::EventSystem::Current()) {
        const Ref<ButtonBase>& key = target->mButtons[column];
        events->SetSelected(key ? Ref<SceneObject>(&key->Owner()) : nullptr);
    }
    mKeyboardCursorPos = {column, row};
}

void TyvelleController::ChangePosSelector(VelPos move) {
    // Proves that the board index is valid and that there is at least one row; the indexing and
    // the clamp below depend on both.
    if (!RowAt(0)) return;
    const auto rowCount = static_cast<int32_t>(mKeyboards[mSelectedKeyboard].mRows.size());
    // An unset cursor counts as 0, 0, so RIGHT from no selection goes to column 1 in a row of
    // several keys.
    const int32_t x = std::max(mKeyboardCursorPos.x, 0);
    const int32_t y = std::min(std::max(mKeyboardCursorPos.y, 0), rowCount - 1);
    switch (move) {
    case VelPos::LEFT: return Select(x - 1, y);
    case VelPos::RIGHT: return Select(x + 1, y);
    case VelPos::FIRST: return Select(0, 0);
    case VelPos::CURRENT: return Select(x, y);
    case VelPos::UP:
    case VelPos::DOWN: break;
    }
    // Rows wrap as well: with 4 rows, UP from row 0 gives 3 and DOWN from row 3 gives 0.
    const int32_t target = move == VelPos::UP ? (y == 0 ? rowCount - 1 : y - 1) : (y + 1 >= rowCount ? 0 : y + 1);
    const auto from = static_cast<int32_t>(RowAt(y)->mButtons.size());
    const auto to = static_cast<int32_t>(RowAt(target)->mButtons.size());
    int32_t column = 0;
    // The column keeps its relative place along the row.
    if (from > 1 && to > 1) {
        // Picks the first column that is not left of the old relative place. From column 5 of 10
        // the place is 5/9 = 0.56; in a row of 8, 3/7 = 0.43 is too small and 4/7 = 0.57 fits, so
        // column 4 is chosen. Rows of one key skip this, as the divisor would be zero, and use
        // column 0.
        const float place = static_cast<float>(x) / static_cast<float>(from - 1);
        for (int32_t i = 0; i < to; ++i) {
            if (place - static_cast<float>(i) / static_cast<float>(to - 1) <= 0) {
                column = i;
                break;
            }
        }
    }
    Select(column, target);
}

// Searches the active board only; a button from another board leaves the selection unchanged.
void TyvelleController::ChangePosSelector(Ref<ButtonBase> button) {
    if (mSelectedKeyboard < 0 || mSelectedKeyboard >= static_cast<int>(mKeyboards.size())) return;
    const std::vector<Row>& rows = mKeyboards[mSelectedKeyboard].mRows;
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto found = std::ranges::find(rows[row].mButtons, button);
        if (found == rows[row].mButtons.end()) continue;
        return Select(static_cast<int32_t>(found - rows[row].mButtons.begin()), static_cast<int32_t>(row));
    }
}

Ref<ButtonBase> TyvelleController::SelectedKey() const {
    const Row* row = RowAt(mKeyboardCursorPos.y);
    // The cursor may be unset or date from a board with other row lengths, so it is checked before
    // indexing.
    if (!row || mKeyboardCursorPos.x < 0 || mKeyboardCursorPos.x >= static_cast<int32_t>(row->mButtons.size())) {
        return nullptr;
    }
    return row->mButtons[mKeyboardCursorPos.x];
}

bool TyvelleController::IsSelectedKeyInterfaceSelection() const {
    const Ref<ButtonBase> key = SelectedKey();
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    return key && events && events->CurrentSelected() == Ref<SceneObject>(&key->Owner());
}

void TyvelleController::OnClick(Ref<TyvelleASCII> keyboard) {
    const Ref<ButtonBase> key = SelectedKey();
    if (key && keyboard) keyboard->OnKeyDown(&key->Owner());
}

} // namespace VX
