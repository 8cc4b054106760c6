#include "Engine/Core/RunStatic.h"

namespace Engine {
namespace {

constinit RunScoped* newest = nullptr;

} // namespace

void RunScoped::Enlist() {
    if (std::exchange(enlisted_, true)) return;
    next_ = std::exchange(newest, this);
}

bool RunScoped::ResetAll() {
    const bool any = newest != nullptr;
    // A destructor may bring another static back to life; it then joins the list and is reset in its turn.
    while (newest) {
        RunScoped* entry = std::exchange(newest, newest->next_);
        entry->enlisted_ = false;
        entry->Reset();
    }
    return any;
}

} // namespace Engine
