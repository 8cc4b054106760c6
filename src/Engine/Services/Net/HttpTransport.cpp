/*
 * Opens the network module on the first request for the transport and keeps the answer in a
 * static, null included, so a failed start is neither tried nor logged again.
 */
#include "Engine/Services/Net/HttpTransport.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

HttpTransport* HttpTransport::Get() {
    static HttpTransport* const transport = [] {
        const auto entry = SharedModule::EntryFunction<HttpTransport>("mournvale_net", kEntry);
        if (!entry) return static_cast<HttpTransport*>(nullptr);
        HttpTransport* started = entry();
        if (!started) Log::Error("The network library could not start; the game goes on without the network");
        return started;
    }();
    return transport;
}

} // namespace Engine
