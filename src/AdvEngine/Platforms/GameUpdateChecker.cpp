/*
 * Finds out whether an update newer than the installed version has been published.
 * GetServerVersionInfo starts a chain: the version is read, OnVersionRead looks up the address,
 * and Fetch downloads and stores the parsed list. The results stay in shared state, where
 * IsNeedUpdate picks them up and leaves the comparison to Decide. A failed fetch or an unreadable
 * reply leaves the stored list as it was.
 */
#include "AdvEngine/Platforms/GameUpdateChecker.h"

#include "AdvEngine/Platforms/GameVersionReader.h"
#include "AdvEngine/Platforms/RuntimePlatform.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/Services/Net/Http.h"

namespace VX {
namespace {

struct CheckerState {
    // Optional, so that a version not read yet differs from one that was read and holds only
    // defaults.
    std::optional<GameVersionInfo> gameVersionInfo;
    std::optional<std::vector<ServerGameUpdateInfos>> updatesInfo;
    std::string requestPatch;
    Ref<Component> corutiner;
};

RunStatic<CheckerState> state;

/// A list of published updates is a few hundred bytes; anything far larger is not one.
constexpr size_t kMostReplyBytes = 1 << 20;

} // namespace

void NeedUpdateResponse::SetImportantType(EUpdateImportantType type) {
    // A number outside the enum, which the cast in ParseUpdates lets through, matches no case and
    // leaves the importance unchanged.
    switch (type) {
    case EUpdateImportantType::Soft:
        if (ImportantType == EUpdateImportantType::None) ImportantType = type;
        break;
    case EUpdateImportantType::Important:
        if (ImportantType != EUpdateImportantType::Critical) ImportantType = type;
        break;
    case EUpdateImportantType::Critical: ImportantType = type; break;
    case EUpdateImportantType::None: break;
    }
}

GameVersionInfo GameVersionInfo::Parse(const std::string& text) {
    GameVersionInfo info;
    try {
        const Json json = Json::Parse(text);
        info.Version = json.Get("Version", info.Version.c_str());
        info.SubVersion = json.Get("SubVersion", info.SubVersion.c_str());
        info.VersionCode = json.Get("VersionCode", info.VersionCode);
        info.BuildNumber = json.Get("BuildNumber", info.BuildNumber);
    } catch (const JsonError&) {
        // A fresh record, because an exception halfway through could leave some fields of info
        // already filled.
        return GameVersionInfo();
    }
    return info;
}

std::optional<std::vector<ServerGameUpdateInfos>> GameUpdateChecker::ParseUpdates(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsArray()) {
            Log::Warning("The published updates cannot be read: the reply is not a list");
            return std::nullopt;
        }
        std::vector<ServerGameUpdateInfos> entries;
        for (const Json& item : json.AsArray()) {
            // Added before its fields are read, so a platform without an update list still keeps
            // its link and simply has no updates.
            ServerGameUpdateInfos& entry = entries.emplace_back();
            const Json& platform = item["Platform"];
            entry.LinkPlatform = platform.Get("LinkPlatform", 0);
            entry.LinkUrl = platform.Get("LinkUrl", "");
            const Json& updates = item["Updates"];
            if (!updates.IsArray()) continue;
            for (const Json& update : updates.AsArray()) {
                entry.Updates.push_back({static_cast<EUpdateImportantType>(update.Get("UpdateImportantType", 0)),
                                         update.Get("VersionCode", 0)});
            }
        }
        return entries;
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The published updates cannot be read: {}", error.what()));
        return std::nullopt;
    }
}

NeedUpdateResponse GameUpdateChecker::Decide(const GameVersionInfo& local,
                                             const std::vector<ServerGameUpdateInfos>& published) {
    NeedUpdateResponse response;
    const int32_t platform = RuntimePlatformCode();
    // The first entry for the platform is used; later ones with the same code are ignored.
    const auto entry = std::ranges::find(published, platform, &ServerGameUpdateInfos::LinkPlatform);
    if (entry == published.end()) return response;
    // The last newer update in the list gives the code, not the highest.
    for (const ServerGameUpdateInfo& update : entry->Updates) {
        // Importance and code can come from different updates: with 10 installed and a list of 12
        // Critical, then 11 Soft, the importance stays Critical and the code ends as 11.
        if (update.VersionCode <= local.GetCorrectVersionCode()) continue;
        response.SetImportantType(update.UpdateImportantType);
        response.SetVersionCode(update.VersionCode);
    }
    // The link is set even when nothing newer was found, so callers must judge by the importance
    // or the code, not by the link.
    response.SetOpenLinkUrl(entry->LinkUrl);
    return response;
}

NeedUpdateResponse GameUpdateChecker::IsNeedUpdate() {
    if (!state->gameVersionInfo || !state->updatesInfo) return NeedUpdateResponse();
    return Decide(*state->gameVersionInfo, *state->updatesInfo);
}

bool GameUpdateChecker::IsNeedShow(int32_t lastSaveVersionCode) {
    // A decided code of 12 is shown to a player who last acknowledged 11, but not to one who
    // acknowledged 12. The neutral code -1 gives false for any saved code from -1 upwards.
    return lastSaveVersionCode < IsNeedUpdate().VersionCode;
}

void GameUpdateChecker::GetServerVersionInfo(Ref<Component> host) {
    // Stored before the request, because outside Android the reader calls OnVersionRead at once,
    // and that needs the host to start the fetch.
    state->corutiner = host;
    GameVersionReader::GetGameVersionModelGame(Callback<GameVersionInfo>(&GameUpdateChecker::OnVersionRead));
}

void GameUpdateChecker::OnVersionRead(GameVersionInfo info) {
    state->gameVersionInfo = std::move(info);
    const std::optional<std::string> settings = Resources::LoadText(PATCH_TO_CONFIG_FILE);
    // A missing settings file and one holding only blanks both end up as an empty address.
    const std::string address(Text::Trim(settings.value_or("")));
    // Without an address nothing is asked, and no update is ever due.
    if (address.empty() || !state->corutiner) return;
    state->requestPatch = address;
    state->corutiner->StartRoutine(Fetch(address));
}

// The address is taken by value, since the routine is suspended while it waits and may outlive the
// caller's string.
Routine GameUpdateChecker::Fetch(std::string address) {
    Log::Info("Published updates: " + address);
    const std::shared_ptr<HttpRequest> request = Http::Get(address);
    co_await Until([request] { return request->IsDone(); });
    if (!request->Succeeded()) {
        Log::Warning(fmt::format("The published updates cannot be fetched: {}", request->Error()));
        co_return;
    }
    // Checked before parsing; a reply of exactly 1048576 bytes is still accepted.
    if (request->Body().size() > kMostReplyBytes) {
        Log::Warning("The published updates cannot be read: the reply is too large");
        co_return;
    }
    if (std::optional<std::vector<ServerGameUpdateInfos>> updates = ParseUpdates(request->Body())) {
        state->updatesInfo = std::move(updates);
    }
}

} // namespace VX
