#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <fstream>

using namespace Engine;

namespace {

const std::filesystem::path kStory = std::filesystem::path(MOURNVALE_SOURCE_DIR) / "tests/play/story";
/// The minigames that the family test plays, each a scene of the story.
const std::filesystem::path kMinigames = std::filesystem::path(MOURNVALE_SOURCE_DIR) / "tests/play/minigames";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The shipped texts with the story's own added.
std::string Texts(const std::filesystem::path& shipped) {
    Json::Members terms = Json::Parse(ReadFile(shipped / "resources/Localization/English.json")).AsObject();
    for (Json::Member& term : Json::Parse(ReadFile(kStory / "resources/StoryTexts.json")).AsObject()) {
        terms.push_back(std::move(term));
    }
    return Json(std::move(terms)).Write(2);
}

/// The story's actions with the minigames' added.
std::string Actions() {
    Json::Members top = Json::Parse(ReadFile(kStory / "resources/Actions.json")).AsObject();
    Json::Array added =
        Json::Parse(ReadFile(kMinigames / "resources/MinigameActions.json"))["SerializedActions"].AsArray();
    for (Json::Member& field : top) {
        if (field.name != "SerializedActions") continue;
        Json::Array actions = field.value.AsArray();
        for (Json& action : added) actions.push_back(std::move(action));
        field.value = Json(std::move(actions));
    }
    return Json(std::move(top)).Write(2);
}

/// The shipped parameters, with the story's first room as where the map begins.
std::string Parameters(const std::filesystem::path& shipped) {
    Json::Members top = Json::Parse(ReadFile(shipped / "resources/Application.json")).AsObject();
    for (Json::Member& component : top) {
        if (component.name != "advAdventureParams") continue;
        Json::Members fields = component.value.AsObject();
        std::erase_if(fields, [](const Json::Member& field) { return field.name == "InitialLocations"; });
        fields.push_back({"InitialLocations", Json(Json::Array{Json("Sisters_Hall")})});
        component.value = Json(std::move(fields));
    }
    return Json(std::move(top)).Write(2);
}

/// The camera of highest depth that draws the object's layer.
Ref<Camera> CameraFor(const SceneObject& object) {
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        if (camera->CullingMask().Contains(object.Layer()) && !camera->Target()) found = camera;
    }
    return found;
}

} // namespace

StoryTest::StoryTest() {
    options.contentFolders = {content.Path(), kStory, kMinigames, ShippedContent()};
    WriteResource("Localization/English.json", Texts(ShippedContent()));
    WriteResource("Actions.json", Actions());
    WriteResource("Application.json", Parameters(ShippedContent()));
}

void StoryTest::Enter(const std::string& room) {
    Launch("Boot");
    ToMainMenu();
    StartRoom(room);
}

void StoryTest::ToMainMenu() {
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MainMenu"); }, 30));
    ASSERT_TRUE(StepUntil([] { return !VX::ScenesLoader::IsSceneLoaded("LoadingPanel"); }, 10));
}

void StoryTest::StartRoom(const std::string& room) {
    VX::GameManager::Instance()->StartLevel(room, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false,
                                            false);
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == room; }, 20));
    Settle();
}

void StoryTest::RelaunchAndContinue() {
    Relaunch();
    ToMainMenu();
    const std::string room = VX::Profile::LoadLocalVar<std::string>("CurrentMainLocation", "advMap");
    ASSERT_FALSE(room.empty()) << "the map remembers no room";
    StartRoom(room);
}

void StoryTest::Settle(double mostSeconds) {
    StepUntil(
        [] {
            const Ref<VX::GameManager> game = VX::GameManager::Instance();
            const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
            return game && !game->IsGameplayLocked() && !game->LockMove() && VX::InteractionLocker::Enabled() &&
                   actions && !actions->LockActionsExecute() && !VX::ScenesLoader::IsSceneLoaded("CameraFadeSimple");
        },
        mostSeconds);
    Step(2);
}

Vec2 StoryTest::ScreenOf(Ref<SceneObject> object) {
    if (const Ref<UI::Graphic> graphic = object->GetComponent<UI::Graphic>())
        return Vec2(graphic->WorldBounds().Center());
    if (const Ref<UI::RectTransform> rect = object->GetComponent<UI::RectTransform>()) {
        return object->Position2D() + rect->LocalRect().Center();
    }
    const Ref<Camera> camera = CameraFor(*object);
    const Vec3 screen = camera ? camera->WorldToScreen(object->Position()) : object->Position();
    return {screen.x, screen.y};
}

void StoryTest::Tap(std::string_view path) {
    const Ref<SceneObject> object = Find(path);
    ASSERT_TRUE(object) << path;
    Tap(object);
}

void StoryTest::Tap(Ref<SceneObject> object) { input.Click(ScreenOf(object)); }

void StoryTest::DragItemTo(std::string_view item, Ref<SceneObject> target) {
    const Ref<Adv::advInventoryItem> found =
        Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true);
    ASSERT_TRUE(found) << item;
    const Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    ASSERT_TRUE(strip) << "no inventory strip is shown";
    const Ref<Adv::advInventoryItemVisual> view = strip->GetVisualItem(found);
    ASSERT_TRUE(view) << item << " has no view in the strip";
    input.MouseDrag(ScreenOf(&view->Owner()), ScreenOf(target), 8);
}

std::string StoryTest::CurrentRoom() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

bool StoryTest::Executed(std::string_view scene, std::string_view action) {
    const Ref<Adv::advAction> found =
        Adv::advActionsManager::GetInstance()->GetAction(std::string(scene), std::string(action));
    return found && found->IsExecuted();
}

bool StoryTest::Holds(std::string_view item) {
    return Adv::advInventoryManager::IsPlayerHaveItemWithSameName(std::string(item));
}
