/*
 * Exercises the analytics sender once, on the first frame: it initialises the sender, asks for
 * authorisation, and from the callback sends the base data and two identifiers. Replies come back
 * through callbacks and go to the debug log under one shared context.
 */
#include "AdvEngine/VXEngine/Test/TestDataSender.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"
#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Platform/AnalyticsService.h"

ENGINE_TYPE(VX::TestDataSender, Engine::Component);

namespace VX {
namespace {

using AnalyticsSenderSystem::AnalyticsSenderManager;

constexpr std::string_view kContext = "AnalyticsSenderManager";

void LogReply(const std::string& actionName, const std::string& reply) {
    DebugIt::Log(actionName + ": " + reply, kContext, EDebugImportance::All);
}

} // namespace

void TestDataSender::OnFirstFrame() {
    AnalyticsSenderManager::Init();
    AnalyticsSenderManager::Auth(Callback<bool>(this, &TestDataSender::OnAuth));
}

void TestDataSender::OnAuth(bool success) {
    // The explicit `std::string` is needed because two character pointers cannot be added.
    const std::string line = std::string("Auth: ") + (success ? "True" : "False");
    Log::Info(line, this);
    DebugIt::Log(line, kContext, EDebugImportance::All);

    const AnalyticsSenderManager::ReplyCallback logReply(&LogReply);
    AnalyticsSenderManager::SetBase(Device::PlatformName(), Device::SystemLanguage(), Services::Analytics().UserId(),
                                    logReply);
    // Both identifiers are newly made GUIDs, so they differ from each other and from one run to
    // the next.
    AnalyticsSenderManager::SetAdvId(Device::NewGuid(), logReply);
    AnalyticsSenderManager::SetPnToken(Device::NewGuid(), logReply);
}

} // namespace VX
