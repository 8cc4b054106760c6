#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class AddressableContentPackage;

/// Downloads the missing packs one after another: every 2 s of real time it stops a download that lost the network
/// and starts the next one that the network allows.
class AdditionalContentLoader : public std::enable_shared_from_this<AdditionalContentLoader> {
public:
    static constexpr float TICK_SECONDS = 2;

    std::shared_ptr<AdditionalContentLoader> Init();
    void NextLoad();
    void CheckInternet();
    void LoadFirst();
    void TimerCallback();
    bool IsLoadNow() const { return _isLoadNow; }

private:
    void OnEndLoad(bool success, Ref<AddressableContentPackage> pack, std::string error);
    Routine TimerLoop();

    bool _isLoadNow = false;
};

} // namespace VX
