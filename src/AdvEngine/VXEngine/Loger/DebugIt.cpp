/*
 * Filters trace messages by sender, context and importance, colours the accepted ones for the
 * engine's log and hands them on to an optional resender. Settings, default sender and resender
 * live in one per-run state; until Init stores the settings, Log drops what it gets.
 */
#include "AdvEngine/VXEngine/Loger/DebugIt.h"

#include <algorithm>
#include <optional>

namespace VX {

namespace {

// The default sender and the resender sit outside the settings, so they can be set before Init and
// survive another Init.
struct LogState {
    std::optional<DebugItSettings> settings;
    std::string defaultSender;
    std::shared_ptr<IDebugItResendOwner> resender;
};

RunStatic<LogState> state;

bool Contains(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

/// Channels as two upper-case hex digits each, from 0..1 truncated; the alpha is not used.
std::string Colour(std::string_view text, Rgba colour) {
    // Full orange (1, 0.5, 0) becomes FF7F00, since 127.5 is cut to 127. Channels must stay within
    // 0..1: a value of 2 would give 510 and print three digits, 1FE.
    const auto channel = [](float value) { return static_cast<int>(value * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(colour.r), channel(colour.g), channel(colour.b),
                       text);
}

} // namespace

void DebugIt::Init(DebugItSettings settings) {
    state->settings = std::move(settings);
    // Must follow the line above, as this message goes through the filter too: it shows only if
    // "System" is listed both as sender and as context and its importance passes.
    Log("DebugIt Initialize", CONTEXT_SYSTEM, CONTEXT_SYSTEM, EDebugImportance::All);
}

void DebugIt::Log(std::string_view message, std::string_view sender, std::string_view context,
                  EDebugImportance importance) {
    const std::optional<DebugItSettings>& settings = state->settings;
    if (!settings || !Contains(settings->Senders, sender)) return;
    // A message exactly at the set importance passes; only lower ones are dropped.
    if (importance < settings->Importance || !Contains(settings->ListenContext, context)) return;
    Engine::Log::Info(
        fmt::format("[{}][{}]:{}", sender, GetContextFormat(context), GetMessageFormat(message, importance)));
    // The handler may replace the resender; it stays alive until the call is over.
    if (const std::shared_ptr<IDebugItResendOwner> resender = state->resender) {
        // The resender gets the plain message, without the colour tags written to the log.
        resender->ResendMe(std::string(message), std::string(sender), std::string(context), importance);
    }
}

void DebugIt::Log(std::string_view message, std::string_view context, EDebugImportance importance) {
    const std::string& sender = state->defaultSender;
    // The sender chosen here is still filtered: a default sender missing from the settings' list
    // silences these calls.
    Log(message, sender.empty() ? CONTEXT_SYSTEM : std::string_view(sender), context, importance);
}

void DebugIt::SetResender(std::shared_ptr<IDebugItResendOwner> resender) { state->resender = std::move(resender); }

void DebugIt::SetDeffaultParams(std::string senders) { state->defaultSender = std::move(senders); }

std::string DebugIt::GetMessageFormat(std::string_view message, EDebugImportance importance) {
    Rgba colour = Rgba::White();
    if (state->settings) {
        const auto& infos = state->settings->ImportanceCollorInfos;
        // The first entry for this importance wins; with no entry, or before Init, the text stays
        // white.
        const auto found = std::ranges::find(infos, importance, &DebugItImportanceCollorInfo::Importance);
        if (found != infos.end()) colour = found->ImportanceColor;
    }
    return Colour(message, colour);
}

std::string DebugIt::GetContextFormat(std::string_view context) {
    Rgba colour = Rgba::White();
    if (state->settings) {
        const auto& infos = state->settings->ContextCollorInfos;
        // Context names are compared exactly, case included, and an unlisted one is shown in
        // white.
        const auto found = std::ranges::find(infos, context, &DebugItContextCollorInfo::ContextName);
        if (found != infos.end()) colour = found->ImportanceColor;
    }
    return Colour(context, colour);
}

} // namespace VX
