/*
 * Judges from the machine's network interfaces whether it has no connection, a carrier link or a
 * local network. CurrentReachability prefers an override if one is set; otherwise
 * MachineInterfaces collects the system's list and Judge picks the best usable entry. No traffic
 * is sent, so the answer says nothing about whether a server can be reached.
 */
#include "Engine/Services/Platform/Reachability.h"

#include "Engine/Core/RunStatic.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine {
namespace {

// Holding no value means that the machine itself is judged; setting it to nullopt therefore lifts
// an override.
RunStatic<std::optional<Reachability>> override;

/// Names that the kernel's drivers give to mobile-broadband and point-to-point links.
bool IsCarrierLink(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kPrefixes = {"wwan", "wwp", "rmnet", "ppp", "ccmni"};
    return std::ranges::any_of(kPrefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsRoutable(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // A link-local IPv6 address is no sign of a connection, as it works only on its own link.
    return !IN6_IS_ADDR_LINKLOCAL(&ipv6) && !IN6_IS_ADDR_LOOPBACK(&ipv6);
}

std::vector<NetworkInterface> MachineInterfaces() {
    std::vector<NetworkInterface> found;
    ifaddrs* list = nullptr;
    // On failure the list is empty, which Judge takes as no connection.
    if (getifaddrs(&list) != 0) return found;
    // The system gives one entry per address, so an interface can appear several times; one entry
    // with a routable address is enough for Judge.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        found.push_back({
            .name = entry->ifa_name ? entry->ifa_name : "",
            .up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING),
            .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
            .routableAddress = IsRoutable(entry->ifa_addr),
        });
    }
    freeifaddrs(list);
    return found;
}

} // namespace

namespace Network {

Reachability CurrentReachability() {
    if (const std::optional<Reachability>* set = override.IfCreated(); set && *set) return **set;
    return Judge(MachineInterfaces());
}

Reachability Judge(const std::vector<NetworkInterface>& interfaces) {
    Reachability best = Reachability::None;
    for (const NetworkInterface& interface : interfaces) {
        if (!interface.up || interface.loopback || !interface.routableAddress) continue;
        // Any other usable link wins at once, whatever the order: "wwan0" followed by "eth0" gives
        // LocalNetwork, "wwan0" alone gives Carrier.
        if (!IsCarrierLink(interface.name)) return Reachability::LocalNetwork;
        best = Reachability::Carrier;
    }
    return best;
}

void OverrideReachability(std::optional<Reachability> reachability) { *override = reachability; }

// Looks only at the override: a machine that merely has no network is not forced offline.
bool IsForcedOffline() {
    const std::optional<Reachability>* set = override.IfCreated();
    return set && *set == Reachability::None;
}

} // namespace Network
} // namespace Engine
