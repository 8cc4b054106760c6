#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/SoundOutput.h"
#include "support/GameTest.h"

#include "../../../Engine/Media/SoundFiles.h"

/// A run on a small interface scene "Boot" with the session and the sound manager, hearing what is mixed through the
/// in-memory sound device. Its sounds are steady tones, so that a level heard is a volume set.
class SoundTest : public GameTest {
protected:
    SoundTest() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json",
                      R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager", "VX.SoundManager"]})");
        WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {"FadeInTime": 0.2, "FadeOutTime": 0.2}})");
        WriteResource("Sounds/Hum.wav", SoundFiles::ToneWave(5.0));
        WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(1.0));
        WriteResource("Sounds/Chime.wav", SoundFiles::ToneWave(2.0));
        // Longer than the ten seconds that make an effect a background sound.
        WriteResource("Sounds/Rain.wav", SoundFiles::ToneWave(12.0, 0.5, 8000));
        WriteResource("Sound/Music Play Lists Container.json", R"({"$type": "VX.MusicPlayListsContainer"})");
    }

    /// Launches (or relaunches on the same data) and steps until the profiles are ready.
    void Start(bool relaunch = false) {
        relaunch ? Relaunch() : Launch("Boot");
        game = VX::GameManager::Instance();
        StepUntil([this] { return game->AchievementsWorker() != nullptr; });
        manager = VX::SoundManager::Instance();
        Engine::SoundOutput::StartCapture();
    }

    static Engine::Ref<Engine::AudioClip> Clip(const std::string& name) {
        return Engine::AudioClip::LoadResource("Sounds/" + name);
    }

    /// A level scene with these children, loaded inside the call: it becomes the current level.
    Engine::Ref<VX::RootObject> LoadLevel(std::string_view name, std::string_view children = "{}",
                                          std::string_view rootFields = "{}") {
        return LoadScene(fmt::format(R"({{"RootObject": {}, "children": {}}})", rootFields, children), name)
            ->GetComponent<VX::RootObject>();
    }

    /// Root mean square of the left channel over the next `seconds`, heard while the game steps through them.
    float Hear(double seconds) {
        Engine::SoundOutput::TakeCaptured();
        StepSeconds(seconds);
        const std::vector<float> heard = Engine::SoundOutput::TakeCaptured();
        double sum = 0;
        for (size_t i = 0; i < heard.size(); i += 2) sum += heard[i] * heard[i];
        return heard.empty() ? 0 : static_cast<float>(std::sqrt(sum / (static_cast<double>(heard.size()) / 2)));
    }

    /// How a tone sounds at full volume on a plain source, to compare what the manager plays with.
    float FullLevel() {
        if (fullLevel_ > 0) return fullLevel_;
        const Engine::Ref<Engine::SceneObject> speaker =
            LoadScene(R"({"AudioSource": {"Clip": "Sounds/Hum", "Loop": true}})", "Reference speaker");
        fullLevel_ = HearSettled();
        Engine::DestroyNow(speaker);
        Step();
        return fullLevel_;
    }

    /// What one frame sounds like, after the device has eased in a change made before it.
    float HearSettled() {
        Step();
        return Hear(0.2);
    }

    Engine::Ref<VX::GameManager> game;
    Engine::Ref<VX::SoundManager> manager;

private:
    float fullLevel_ = 0;
};
