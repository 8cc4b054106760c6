/*
 * Keeps arrow and lock icons in step with the moves the level offers, and lets the gamepad click
 * the zone of each open direction. Level changes, finished actions and enabling all lead to
 * StartRebuild. A frame later Rebuild withdraws the old gestures, collects the zones and hands
 * them to PrepareToCreateZoneIcon, which notes the wanted templates in two maps, one for open and
 * one for locked directions. CreateZoneIcons turns those maps into icons, reusing the ones that
 * still fit. CreateArrowsBackground comes last because it depends on the resulting icon lists.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneArrows.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadZoneMoveSpecial, Engine::Component, Direction, IsMove);
ENGINE_TYPE(VX::GamepadZoneArrows, Engine::Component);

namespace VX {

using Adv::MoveDirectionEnum;

namespace {

constexpr const char* LockPrefix = "Lock";
constexpr const char* ArrowsTemplate = "Arrows";

// Left gives "LockLeft", which is the name its lock template is looked up by.
std::string LockName(MoveDirectionEnum direction) { return LockPrefix + EnumName(direction); }

} // namespace

const std::map<MoveDirectionEnum, std::string>& GamepadZoneArrows::DirectionButtonNames() {
    // PrepareToCreateZoneIcon reads this with at(), which throws for a missing key, so a new
    // direction needs an entry here.
    static const std::map<MoveDirectionEnum, std::string> names = {
        {MoveDirectionEnum::Back, "MoveBack"}, {MoveDirectionEnum::Forward, "MoveForward"},
        {MoveDirectionEnum::Left, "MoveLeft"}, {MoveDirectionEnum::Right, "MoveRight"},
        {MoveDirectionEnum::Zoom, ""},         {MoveDirectionEnum::None, ""},
    };
    return names;
}

void GamepadZoneArrows::OnFirstFrame() {
    if (subscribed_) return;
    subscribed_ = true;
    GameManager::OnLevelActivated.Add(this, &GamepadZoneArrows::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Add(this, &GamepadZoneArrows::HandleLevelDeactivated);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &GamepadZoneArrows::HandleActionFinished);
}

void GamepadZoneArrows::OnDestroy() {
    GameManager::OnLevelActivated.Remove(this, &GamepadZoneArrows::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Remove(this, &GamepadZoneArrows::HandleLevelDeactivated);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &GamepadZoneArrows::HandleActionFinished);
}

void GamepadZoneArrows::OnEnable() { StartRebuild(nullptr); }

void GamepadZoneArrows::HandleLevelActivated(Ref<RootObject> level, bool /*zoom*/) {
    StartRebuild(level ? Ref<SceneObject>(&level->Owner()) : nullptr);
}

// The level that goes away is not passed on: a null root makes Rebuild look up the current level
// itself.
void GamepadZoneArrows::HandleLevelDeactivated(Ref<RootObject> /*level*/, bool /*zoom*/) { StartRebuild(nullptr); }

void GamepadZoneArrows::HandleActionFinished(Ref<Adv::advAction> /*action*/) { StartRebuild(nullptr); }

void GamepadZoneArrows::CreateZoneArrows(Ref<SceneObject> sceneRoot) { StartRebuild(sceneRoot); }

void GamepadZoneArrows::StartRebuild(Ref<SceneObject> root) {
    // The events stay subscribed until OnDestroy and can arrive while the object is inactive. They
    // are dropped here, and OnEnable rebuilds once it is back.
    if (Owner().IsActiveInHierarchy()) StartRoutine(Rebuild(root));
}

Routine GamepadZoneArrows::Rebuild(Ref<SceneObject> root) {
    co_await NextFrame();
    // Gestures are withdrawn before the zones are judged again, or a zone whose direction is now
    // locked would still answer its action.
    for (const Ref<ClickableObject>& zone : mClickableObjects) {
        if (zone) GamepadClickSystem::RemoveGesture(zone);
    }
    mClickableObjects.clear();

    // Looked up after the wait, so this is the level that is current now and not the one at the
    // time of the event.
    if (!root) {
        const Ref<GameManager> game = GameManager::Instance();
        const Ref<RootObject> level = game ? game->GetCurrentLevel() : nullptr;
        if (level) root = &level->Owner();
    }
    std::vector<Ref<ClickableObject>> zones =
        root ? root->GetComponentsInChildren<ClickableObject>() : FindComponents<ClickableObject>();
    for (const Ref<ClickableObject>& zone : zones) {
        // The action holder tells the direction and whether the move is open, so zones without one
        // are passed over.
        if (zone && zone->Owner().GetComponent<Adv::advActionMB>()) {
            PrepareToCreateZoneIcon(zone);
        }
    }
    CreateZoneIcons();
    CreateArrowsBackground();
}

Ref<GamepadButtonIcon> GamepadZoneArrows::FindTemplate(const std::string& buttonName) const {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const Ref<GamepadIconsList> icons = manager ? manager->IconsList() : nullptr;
    return icons ? icons->GetButtonIconPrefab(buttonName, /*uiIcon=*/false) : nullptr;
}

void GamepadZoneArrows::PrepareToCreateZoneIcon(Ref<ClickableObject> zone) {
    const Ref<GamepadZoneMoveSpecial> special = zone->Owner().GetComponent<GamepadZoneMoveSpecial>();
    const Ref<Adv::advActionMB> holder = zone->Owner().GetComponent<Adv::advActionMB>();
    const Ref<Adv::advAction> action = holder ? holder->Action() : nullptr;
    if (!action) return;
    // A zone counts when its action moves or zooms, or when a GamepadZoneMoveSpecial marks it. The
    // mark also overrides the action's direction.
    if (!action->bMove() && !action->bMoveZoom() && !special) return;

    const MoveDirectionEnum direction = special ? special->Direction : action->MoveDirection();
    const std::string& actionName = DirectionButtonNames().at(direction);

    // A zone that cannot execute now, or whose UseItem() holds, gets a lock and no gesture. If its
    // action has already been executed it gets neither.
    if (!action->CanExecute() || action->UseItem()) {
        if (action->IsExecuted()) return;
        const Ref<GamepadButtonIcon> lockTemplate = FindTemplate(LockName(direction));
        if (lockTemplate && !mDirectionLockPrefabs.contains(direction)) mDirectionLockPrefabs[direction] = lockTemplate;
        return;
    }

    const Ref<GamepadManager> manager = GamepadManager::Instance();
    // A special zone that does not move shows the lock glyph, but its direction still clicks it.
    const bool showsArrow = !special || action->bMove() || special->IsMove;
    const std::string buttonName =
        showsArrow ? (manager ? manager->GetButtonByAction(actionName) : std::string()) : LockName(direction);
    // Leaving here or just below also skips the gesture, so a direction is clickable only when a
    // template for its glyph was found.
    if (buttonName.empty()) return;
    const Ref<GamepadButtonIcon> iconTemplate = FindTemplate(buttonName);
    if (!iconTemplate) return;
    // The first open zone of a direction wins. A second one for Left is logged and gets no icon or
    // gesture, otherwise one action would click both.
    if (mDirectionIconPrefabs.contains(direction)) {
        Log::Info(fmt::format("Два одинаковых открытых направления движения {0}", EnumName(direction)), this);
        return;
    }

    // Settings already on the zone are kept. The component added here stays too, so later rebuilds
    // find it and leave it alone. ClickActiveCases::Always lets the action click the zone wherever
    // the cursor is.
    if (!zone->Owner().GetComponent<GamepadObjectSettings>()) {
        GamepadSettings settings = manager ? manager->DefaultSettings.Clone() : GamepadSettings::GetDefaultSettings();
        settings.ActionName = actionName;
        settings.DefaultBehavior = false;
        settings.ShowIcon = false;
        settings.ClickActiveCase = ClickActiveCases::Always;
        zone->Owner().AddComponent<GamepadObjectSettings>()->Settings = settings;
    }
    mDirectionIconPrefabs[direction] = iconTemplate;
    mClickableObjects.push_back(zone);
    GamepadClickSystem::AddGesture(zone);
}

// Accepts null, which CreateArrowsBackground relies on when there is no background yet.
void GamepadZoneArrows::DestroyIcon(Ref<GamepadButtonIcon> icon) {
    if (!icon) return;
    icon->ToDestroy = true;
    icon->Delete();
    Destroy(&icon->Owner());
}

// Compares icons with the wanted templates by owner name. A match keeps the icon and strikes its
// template off the map, so what remains in the map still has to be created. With icons A and B and
// templates B and C, A is destroyed, B stays and C is left over.
void GamepadZoneArrows::KeepOnlyTemplates(std::vector<Ref<GamepadButtonIcon>>& icons,
                                          std::map<MoveDirectionEnum, Ref<GamepadButtonIcon>>& templates) {
    std::erase_if(icons, [&](const Ref<GamepadButtonIcon>& icon) {
        if (!icon) return true;
        const auto wanted = std::ranges::find_if(templates, [&](const auto& entry) {
            return entry.second && entry.second->Owner().Name() == icon->Owner().Name();
        });
        if (wanted != templates.end()) {
            // Since the entry is used up, a second icon of the same name is destroyed unless
            // another direction wants that template as well.
            templates.erase(wanted);
            return false;
        }
        DestroyIcon(icon);
        return true;
    });
}

Ref<GamepadButtonIcon> GamepadZoneArrows::MakeIcon(Ref<GamepadButtonIcon> iconTemplate) {
    const Ref<GamepadButtonIcon> icon = iconTemplate->Create(&Owner(), nullptr, "", /*hold=*/false);
    // The name is the key that later rebuilds compare, so an icon that lost it would be destroyed
    // and made again each time.
    if (icon) icon->Owner().SetName(iconTemplate->Owner().Name());
    return icon;
}

void GamepadZoneArrows::CreateZoneIcons() {
    // An open direction beats a lock. With Left in both maps, its lock icons are destroyed and its
    // lock entry is removed before any icon is made.
    for (auto lock = mDirectionLockPrefabs.begin(); lock != mDirectionLockPrefabs.end();) {
        if (!mDirectionIconPrefabs.contains(lock->first)) {
            ++lock;
            continue;
        }
        const std::string lockName = lock->second ? lock->second->Owner().Name() : std::string();
        std::erase_if(mLockIcons, [&](const Ref<GamepadButtonIcon>& icon) {
            if (!icon || icon->Owner().Name() != lockName) return false;
            DestroyIcon(icon);
            return true;
        });
        // erase returns the following entry, which is why the loop header does not advance by
        // itself.
        lock = mDirectionLockPrefabs.erase(lock);
    }
    // Both calls use up the templates that already have an icon, so the loops below add just the
    // missing ones.
    KeepOnlyTemplates(mIcons, mDirectionIconPrefabs);
    KeepOnlyTemplates(mLockIcons, mDirectionLockPrefabs);
    for (const auto& [direction, iconTemplate] : mDirectionIconPrefabs) {
        if (const Ref<GamepadButtonIcon> icon = iconTemplate ? MakeIcon(iconTemplate) : nullptr) mIcons.push_back(icon);
    }
    for (const auto& [direction, iconTemplate] : mDirectionLockPrefabs) {
        if (const Ref<GamepadButtonIcon> icon = iconTemplate ? MakeIcon(iconTemplate) : nullptr) {
            mLockIcons.push_back(icon);
        }
    }
    // Emptied so that the next rebuild starts with no wanted directions; a leftover entry would
    // block a new one for the same direction.
    mDirectionIconPrefabs.clear();
    mDirectionLockPrefabs.clear();
}

void GamepadZoneArrows::CreateArrowsBackground() {
    // The background goes with the last arrow or lock, and a lock alone is enough to keep it.
    if (mIcons.empty() && mLockIcons.empty()) {
        DestroyIcon(mArrowsBackIcon);
        mArrowsBackIcon = nullptr;
        return;
    }
    // A background already marked for destruction does not count as present and is replaced.
    if (mArrowsBackIcon && !mArrowsBackIcon->ToDestroy) return;
    const Ref<GamepadButtonIcon> background = FindTemplate(ArrowsTemplate);
    mArrowsBackIcon = background ? background->Create(&Owner(), nullptr, "", /*hold=*/false) : nullptr;
}

} // namespace VX
