/*
 * Keeps one pack download going at a time, driven by a timer and by the end event of
 * AdditionalContent. A failed pack keeps its place as the first missing one, so a later tick tries
 * it again.
 */
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContentLoader.h"

#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"

#include "Engine/Services/Platform/Reachability.h"

namespace VX {

std::shared_ptr<AdditionalContentLoader> AdditionalContentLoader::Init() {
    AdditionalContent::OnEndLoadHandler.Add(shared_from_this(), &AdditionalContentLoader::OnEndLoad);
    TimerLoop().Start();
    NextLoad();
    return shared_from_this();
}

void AdditionalContentLoader::NextLoad() {
    if (_isLoadNow || !AdditionalContent::IsCanStartLoad()) return;
    for (const Ref<AddressableContentPackage>& pack : AdditionalContent::LoadPacksQueue()) {
        if (AdditionalContent::GetPackageLoadingState(pack) == LoadContentState::Loaded) continue;
        // Set before the call, because a load that ends at once clears it through OnEndLoad.
        _isLoadNow = true;
        AdditionalContent::LoadContentByPart(pack, Callback<bool>([](bool) {}));
        return;
    }
}

void AdditionalContentLoader::CheckInternet() {
    // Only a complete loss of network stops a download.
    if (_isLoadNow && Network::CurrentReachability() == Reachability::None) AdditionalContent::StopLoadContent();
}

void AdditionalContentLoader::LoadFirst() { NextLoad(); }

void AdditionalContentLoader::TimerCallback() {
    // Stopping comes first: its end event clears the flag that NextLoad tests.
    CheckInternet();
    NextLoad();
}

void AdditionalContentLoader::OnEndLoad(bool, Ref<AddressableContentPackage>, std::string) { _isLoadNow = false; }

Routine AdditionalContentLoader::TimerLoop() {
    for (;;) {
        TimerCallback();
        co_await RealSeconds(TICK_SECONDS);
    }
}

} // namespace VX
