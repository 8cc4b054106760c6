/*
 * Exchanges the local positions of its objects at random once and puts the saved result back on
 * later runs. OnCreate chooses between Shuffle and Restore by a flag that Shuffle saves last,
 * after the positions. The saved values are found by the names of this object and of the moved
 * one, so renaming either loses them, and objects under one owner need names of their own.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzlePosRandomizer.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePosRandomizerRules.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Random.h"

using namespace Engine;

ENGINE_TYPE(PuzzlePosRandomizer, Engine::Component, objects);

namespace {

constexpr std::string_view kSaved = "PuzzlePosRandomizerSaved";

// The exchange rules pass a max that is itself allowed; the added 1 turns it into an open upper
// end.
int Draw(int min, int max) { return Random::Range(min, max + 1); }

} // namespace

void PuzzlePosRandomizer::OnCreate() {
    const std::vector<Ref<SceneObject>> shuffled = Objects();
    // Set before Shuffle, which draws its indexes from this count.
    mCount = static_cast<int>(shuffled.size());
    if (!VX::Profile::IsLocalVarExist(Key("", ""), SceneName())) {
        Shuffle(shuffled);
        return;
    }
    Restore(shuffled);
}

std::vector<Ref<SceneObject>> PuzzlePosRandomizer::Objects() const {
    if (!objects.empty()) return objects;
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < Owner().ChildCount(); ++i) children.push_back(Owner().Child(i));
    return children;
}

void PuzzlePosRandomizer::Shuffle(const std::vector<Ref<SceneObject>>& shuffled) {
    // Indexes name objects, not spots, and an object can move several times. With three objects,
    // the exchanges (0, 1), (1, 0), (2, 1) first undo each other and then leave objects 1 and 2
    // swapped.
    for (const auto& [i, other] : Minigames::PuzzlePosRandomizerRules::Exchanges(mCount, Draw)) {
        SceneObject& a = *shuffled[i];
        SceneObject& b = *shuffled[other];
        const Vec3 position = a.LocalPosition();
        a.SetLocalPosition(b.LocalPosition());
        b.SetLocalPosition(position);
        // Saved after each exchange; a later one involving the same object overwrites it, so the
        // last position stays.
        SavePos(a.Name(), a.LocalPosition().x, a.LocalPosition().y);
        SavePos(b.Name(), b.LocalPosition().x, b.LocalPosition().y);
    }
    VX::Profile::SaveLocalVar(Key("", ""), true, SceneName());
}

// An object the shuffle did not save (one added to the scene later) keeps its place.
void PuzzlePosRandomizer::Restore(const std::vector<Ref<SceneObject>>& shuffled) {
    for (const Ref<SceneObject>& object : shuffled) {
        const std::optional<Vec2> saved = GetSavedPos(object->Name());
        if (!saved) continue;
        // Only x and y are saved, so the object keeps its present depth.
        object->SetLocalPosition(Vec3(*saved, object->LocalPosition().z));
    }
}

int PuzzlePosRandomizer::GetRandomIndex(int except) const {
    return Minigames::PuzzlePosRandomizerRules::RandomIndex(mCount, except, Draw);
}

void PuzzlePosRandomizer::SavePos(std::string_view objectName, float x, float y) {
    VX::Profile::SaveLocalVar(Key(objectName, "_x"), x, SceneName());
    VX::Profile::SaveLocalVar(Key(objectName, "_y"), y, SceneName());
}

std::optional<Vec2> PuzzlePosRandomizer::GetSavedPos(std::string_view objectName) {
    const std::string x = Key(objectName, "_x");
    const std::string y = Key(objectName, "_y");
    // Both halves must exist; one alone counts as nothing saved.
    if (!VX::Profile::IsLocalVarExist(x, SceneName()) || !VX::Profile::IsLocalVarExist(y, SceneName())) {
        return std::nullopt;
    }
    return Vec2(VX::Profile::LoadLocalVar<float>(x, SceneName()), VX::Profile::LoadLocalVar<float>(y, SceneName()));
}

std::string PuzzlePosRandomizer::Key(std::string_view objectName, std::string_view suffix) const {
    // The parts are joined without a separator, so names must not run together alike: "Board1"
    // with "2" gives the same key as "Board" with "12".
    return std::string(kSaved) + Owner().Name() + std::string(objectName) + std::string(suffix);
}

const std::string& PuzzlePosRandomizer::SceneName() {
    // Looked up on first use and kept afterwards.
    if (mSceneName.empty()) mSceneName = VX::ScenesLoader::GetSceneName(&Owner());
    return mSceneName;
}
