/*
 * Finds the cursor list in use and looks cursors up in it by name. The first request settles the
 * manager and keeps it, so later changes to the references have no effect until SetInstance is
 * called.
 */
#include "AdvEngine/VXEngine/Input/CursorsManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"

#include <algorithm>

ENGINE_TYPE(VX::CursorsManager, Engine::Asset, SerializedCursors, DefaultCursor, GamepadCursor);

namespace VX {

namespace {

RunStatic<Ref<CursorsManager>> instance;

} // namespace

// Setting null makes the next GetInstance consult the references again.
void CursorsManager::SetInstance(Ref<CursorsManager> manager) { *instance = manager; }

Ref<CursorsManager> CursorsManager::GetInstance() {
    if (*instance) return *instance;
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    if (references && references->cursorsManager()) {
        *instance = references->cursorsManager();
        return *instance;
    }
    Log::Error("Не задан advCursors Manager", references);
    *instance = CreateAsset<CursorsManager>("(empty cursors)");
    return *instance;
}

const std::vector<Ref<Cursor>>& CursorsManager::GetAllCursors() { return GetInstance()->SerializedCursors; }

Ref<Cursor> CursorsManager::GetCursor(const std::string& name) {
    const std::vector<Ref<Cursor>>& cursors = GetAllCursors();
    const auto found = std::ranges::find_if(
        cursors, [&](const Ref<Cursor>& cursor) { return cursor && cursor->CursorName() == name; });
    // Null entries are skipped, and of two cursors with the same name the earlier wins.
    return found == cursors.end() ? nullptr : *found;
}

// Yields null when no cursor bears the configured name.
Ref<Cursor> CursorsManager::GetDefaultCursor() { return GetCursor(GetInstance()->DefaultCursor); }

Ref<Cursor> CursorsManager::GetGamepadCursor() { return GetCursor(GetInstance()->GamepadCursor); }

} // namespace VX
