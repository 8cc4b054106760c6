#pragma once

#include "AdvEngine/Game.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives a minigame a shuffled start: the first time, the local positions of its objects (or of its own children)
/// are exchanged at random and saved, so that every later visit shows the same shuffle. It works as it is created,
/// before the objects' own first frames.
class PuzzlePosRandomizer : public Engine::Component {
public:
    /// Empty: the children of this object.
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    void SavePos(std::string_view objectName, float x, float y);
    /// The saved local x and y of the object, or nothing when it has none.
    std::optional<Engine::Vec2> GetSavedPos(std::string_view objectName);
    int GetRandomIndex(int except) const;

private:
    void OnCreate() override;

    const std::string& SceneName();
    std::vector<Engine::Ref<Engine::SceneObject>> Objects() const;
    std::string Key(std::string_view objectName, std::string_view suffix) const;
    void Shuffle(const std::vector<Engine::Ref<Engine::SceneObject>>& shuffled);
    void Restore(const std::vector<Engine::Ref<Engine::SceneObject>>& shuffled);

    int mCount = 0;
    std::string mSceneName;
};
