#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// How the machine could reach the internet, judged from its network interfaces without sending anything.
enum class Reachability {
    None,
    /// Only through a mobile carrier's network, which may cost the player money.
    Carrier,
    /// Through a local network: cable or wireless.
    LocalNetwork,
};

/// What the judgement looks at, one entry per address of an interface.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    /// An IPv4 address, or an IPv6 address that is not link-local.
    bool routableAddress = false;
};

namespace Network {

Reachability CurrentReachability();
/// A local network wins over a carrier; interfaces that are down, loopback or without an address do not count.
Reachability Judge(const std::vector<NetworkInterface>& interfaces);
/// For tests of what the game does offline or on a carrier. Unset, the machine decides. Lasts for the run.
void OverrideReachability(std::optional<Reachability> reachability);
/// True while the override says there is no network: HTTP then fails at once, as it would offline.
bool IsForcedOffline();

} // namespace Network
} // namespace Engine
