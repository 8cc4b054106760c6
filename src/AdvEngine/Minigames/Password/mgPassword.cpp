/*
 * Runs a code lock: keys enter digits position by position, and the entry is compared with a fixed
 * or drawn code. CheckData bounds the code length at creation, and activation settles the code and
 * splits it into ValidCodeVector. A key press passes through ClickedHandler to EnterDigit, which
 * records it and, with AutoEnter, tests the code at the last compared position; otherwise the
 * enter button does. A wrong code starts the entry over.
 */
#include "AdvEngine/Minigames/Password/mgPassword.h"

#include "AdvEngine/Minigames/Password/PasswordRules.h"
#include "AdvEngine/Minigames/Password/mgPasswordItem.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::mgPassword, Minigames::MinigameController, ClickableItems, AllowClickAlways, ResetClickable,
            EnterClickable, CodeLength, CheckCodeLength, ValidCode, AutoEnter, ResetSound, EnterSound);

namespace Minigames {
namespace {

void Play(const Ref<VX::SoundComponent>& sound) {
    if (sound) sound->PlayMe();
}

} // namespace

void mgPassword::OnCreate() {
    MinigameController::OnCreate();
    CheckData();
}

// The steps depend on their order: a negative length becomes 0 before the later checks use it, and
// a length cut for a drawn code is the one the code is then measured against.
void mgPassword::CheckData() {
    if (std::ranges::any_of(ClickableItems, [](const Ref<mgPasswordItem>& item) { return !item; })) {
        Log::Error("mgPassword: a key of ClickableItems is unset", this);
    }
    if (CodeLength < 0) {
        Log::Error(fmt::format("mgPassword: CodeLength {} is below 0; the entry has no positions", CodeLength), this);
        CodeLength = 0;
    }
    // A negative ValidCode means that the code is drawn at activation. The limit applies to that
    // case alone; a fixed code may have more positions.
    if (ValidCode < 0 && CodeLength > PasswordRules::kMostPositions) {
        Log::Error(fmt::format("mgPassword: a drawn code fits at most {} positions, not {}",
                               PasswordRules::kMostPositions, CodeLength),
                   this);
        CodeLength = PasswordRules::kMostPositions;
    }
    // Reported only, with nothing changed: 1234 over three positions puts 12 in the first one.
    if (ValidCode >= 0 && !PasswordRules::FitsPositions(ValidCode, CodeLength)) {
        Log::Error(fmt::format("mgPassword: the code {} has more digits than its {} positions; no entry matches it",
                               ValidCode, CodeLength),
                   this);
    }
}

void mgPassword::OnEnable() {
    MinigameController::OnEnable();
    for (const Ref<mgPasswordItem>& item : ClickableItems) {
        if (const Ref<VX::ClickableObject> clickable = item ? item->MyClickable() : nullptr) {
            clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
        }
    }
    if (ResetClickable) ResetClickable->OnClick.Add(this, &mgPassword::OnResetClick);
    if (EnterClickable) EnterClickable->OnClick.Add(this, &mgPassword::OnEnterClick);
}

void mgPassword::OnDisable() {
    for (const Ref<mgPasswordItem>& item : ClickableItems) {
        if (const Ref<VX::ClickableObject> clickable = item ? item->MyClickable() : nullptr) {
            // Mirrors OnEnable, so that enabling again does not leave the handler in the list
            // twice and count one press as two.
            std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        }
    }
    if (ResetClickable) ResetClickable->OnClick.Remove(this, &mgPassword::OnResetClick);
    if (EnterClickable) EnterClickable->OnClick.Remove(this, &mgPassword::OnEnterClick);
    MinigameController::OnDisable();
}

void mgPassword::SetMinigameActive(bool bActive) {
    if (bActive) {
        if (CheckCodeLength < 0) CheckCodeLength = CodeLength;
        // The draw comes before the split below, which needs the final code. A drawn code is no
        // longer negative, so later activations keep it.
        if (ValidCode < 0) RandomizeCode();
        ValidCodeVector = PasswordRules::CodeDigits(ValidCode, CodeLength);
    }
    // With AllowClickAlways the keys stay clickable while the game is inactive; they then sound
    // but enter nothing.
    EnableKeys(bActive || AllowClickAlways);
    BeginEnterCode();
}

void mgPassword::EnableKeys(bool bEnabled) {
    for (const Ref<mgPasswordItem>& item : ClickableItems) {
        if (const Ref<VX::ClickableObject> clickable = item ? item->MyClickable() : nullptr) {
            clickable->SetEnabled(bEnabled);
        }
    }
    if (ResetClickable) ResetClickable->SetEnabled(bEnabled);
    if (EnterClickable) EnterClickable->SetEnabled(bEnabled);
}

// Each pick is an index into the digits still left, so no digit repeats. For three positions,
// picks 2, 0, 0 take 3, then 1, then 2, from the units upwards, which gives 213.
void mgPassword::RandomizeCode() {
    std::vector<int32_t> picks;
    for (int32_t left = CodeLength; left > 0; --left) {
        // Below 1, so that the pick is always one of the digits left.
        picks.push_back(static_cast<int32_t>(Random::Fraction() * static_cast<float>(left)));
    }
    ValidCode = PasswordRules::PermutationCode(picks);
}

void mgPassword::BeginEnterCode() {
    CurrDigit = 0;
    EnteredCodeVector.clear();
    AllEnteredCodeVector.clear();
    for (int32_t position = 0; position < CodeLength; ++position) {
        // -1 marks a position with no digit yet, and OnDigitEnter is told the same value for it.
        EnteredCodeVector.push_back(-1);
        OnDigitEnter(position, -1);
    }
    OnBeginEnterCode();
}

void mgPassword::ResetCode() {
    BeginEnterCode();
    OnResetCode();
}

void mgPassword::EnterDigit(int32_t position, int32_t value) {
    // Counts every press, even those past the last position, which EnteredCodeVector does not
    // hold. Five presses over four positions therefore fail, though the first four may be right.
    AllEnteredCodeVector.push_back(value);
    if (position < CodeLength) {
        EnteredCodeVector[position] = value;
        OnDigitEnter(position, value);
        // Before the first activation ValidCodeVector is empty; the size test keeps the index in
        // range.
        if (static_cast<size_t>(position) < ValidCodeVector.size() && value == ValidCodeVector[position]) {
            OnRightDigit(position, value);
        } else {
            OnErrorDigit(position, value);
        }
    }
    // Positions count from 0, so with CheckCodeLength 3 the test runs on the press at position 2.
    if (AutoEnter && position + 1 == CheckCodeLength) CheckWinState();
}

bool mgPassword::CheckWictory() {
    // The bounded value is stored back: 7 over four positions becomes 4, and so does -1.
    CheckCodeLength = PasswordRules::ComparedPositions(CheckCodeLength, CodeLength);
    return PasswordRules::IsCodeRight(EnteredCodeVector, AllEnteredCodeVector.size(), ValidCodeVector, CheckCodeLength);
}

void mgPassword::CheckWinState() {
    if (!IsActive()) return;
    if (CheckWictory()) {
        SetWinState(true);
        return;
    }
    // The entry is cleared before the failure is reported; after a win it is kept.
    BeginEnterCode();
    SetWinState(false);
}

// Clears the entry; the code itself stays.
void mgPassword::OnResetProgress() { ResetCode(); }

bool mgPassword::ClickedHandler(Ref<VX::ClickableObject> obj) {
    const Ref<mgPasswordItem> item = obj ? obj->Owner().GetComponent<mgPasswordItem>() : nullptr;
    if (!item) return false;
    // The sound comes before the activity test, so a key that may be clicked while inactive is
    // still heard.
    Play(item->ClickSound);
    if (!IsActive()) return false;
    // The position is taken before the entry, which may start over and put the next press back at the first.
    const int32_t position = CurrDigit++;
    // With four positions, a wrong last press under AutoEnter resets CurrDigit to 0 inside this
    // call; counting up afterwards would make it 1 and the next entry would miss its first
    // position.
    EnterDigit(position, item->Bit);
    return true;
}

bool mgPassword::OnResetClick(Ref<VX::ClickableObject> /*obj*/) {
    if (!IsActive()) return false;
    Play(ResetSound);
    ResetCode();
    return true;
}

bool mgPassword::OnEnterClick(Ref<VX::ClickableObject> /*obj*/) {
    if (!IsActive()) return false;
    Play(EnterSound);
    // Too few presses count as a wrong code, so entering early also clears what was typed.
    CheckWinState();
    return true;
}

} // namespace Minigames
