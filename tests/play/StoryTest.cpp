/*
 * Sets up the content for the small story before the game is launched. Most files are simply
 * layered by folder, but a file hides its namesake as a whole, so the three that need entries from
 * two sources are merged as JSON and written to the test's own folder.
 */
#include "play/StoryTest.h"

#include "Engine/Core/Json.h"

#include <fstream>

using namespace Engine;

namespace {

const std::filesystem::path kStory = std::filesystem::path(MOURNVALE_SOURCE_DIR) / "tests/play/story";
/// The minigames that the family test plays, each a scene of the story.
const std::filesystem::path kMinigames = std::filesystem::path(MOURNVALE_SOURCE_DIR) / "tests/play/minigames";

// A file that cannot be opened gives an empty string, not an error.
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
    // Only this one field changes, and the story's actions stay ahead of the added ones: two and
    // three make five. Without the field nothing is added.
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
        // The old entry is removed first, so that exactly one "InitialLocations" remains, now as
        // the last field.
        std::erase_if(fields, [](const Json::Member& field) { return field.name == "InitialLocations"; });
        fields.push_back({"InitialLocations", Json(Json::Array{Json("Sisters_Hall")})});
        component.value = Json(std::move(fields));
    }
    return Json(std::move(top)).Write(2);
}

} // namespace

StoryTest::StoryTest() {
    // Earlier folders hide later ones. The written files must come first: kStory has its own
    // Actions.json, which would otherwise win and leave out the minigames' actions.
    options.contentFolders = {content.Path(), kStory, kMinigames, ShippedContent()};
    WriteResource("Localization/English.json", Texts(ShippedContent()));
    WriteResource("Actions.json", Actions());
    WriteResource("Application.json", Parameters(ShippedContent()));
}
