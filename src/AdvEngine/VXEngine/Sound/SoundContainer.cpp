/*
 * Chooses the next clip from a list and saves its index in the profile under the object's name and
 * scene, so the sequence carries on when the scene is loaded again.
 */
#include "AdvEngine/VXEngine/Sound/SoundContainer.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"

ENGINE_ENUM(VX::SoundContainer::SelectingMethods, Forward, Backward, Random);
ENGINE_TYPE(VX::SoundContainer, Engine::Component, sounds, SelectingMethod, WithoutRepeat);

namespace VX {

const std::string& SoundContainer::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(Ref<SceneObject>(&Owner()));
    return _SceneName;
}

std::string SoundContainer::IndexVar() const { return Owner().Name() + "_snd_cont_index"; }

int SoundContainer::lastIndex() {
    if (!Profile::IsLocalVarExist(IndexVar(), SceneName())) return -1;
    return Profile::LoadLocalVar<int32_t>(IndexVar(), SceneName());
}

void SoundContainer::SetLastIndex(int index) { Profile::SaveLocalVar(IndexVar(), int32_t{index}, SceneName()); }

Ref<AudioClip> SoundContainer::GetSoundClip() {
    if (sounds.empty()) {
        Log::Error("SoundContainer.sounds is not selected!; Scene: " + SoundManager::CurrentLevelName() +
                       "; Object: " + Owner().Name(),
                   this);
        return nullptr;
    }
    const int count = static_cast<int>(sounds.size());
    const int last = lastIndex();
    int index = 0;
    switch (SelectingMethod) {
    case SelectingMethods::Random:
        index = Random::Range(0, count);
        // A repeat steps back one place, wrapping to the end: with 4 clips, 2 becomes 1 and 0
        // becomes 3. A single clip still repeats, as there is no other.
        if (WithoutRepeat && index == last) index = index - 1 < 0 ? count - 1 : index - 1;
        break;
    // With nothing saved, `last` is -1, so Backward begins at the last clip and Forward at the
    // first.
    case SelectingMethods::Backward: index = last - 1 < 0 ? count - 1 : last - 1; break;
    case SelectingMethods::Forward: index = last + 1 >= count ? 0 : last + 1; break;
    }
    // The saved index may come from a longer list: 7 saved with 3 clips left gives 6 going
    // backward, which is held to 2.
    index = index < 0 ? 0 : std::min(index, count - 1);
    SetLastIndex(index);
    return sounds[static_cast<size_t>(index)];
}

} // namespace VX
