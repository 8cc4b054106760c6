#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace QV1 {

/// One copy of the first trunk's screwdriver: whether it was used is kept in the profile under its own name, so that
/// only the copies not yet used show when the player comes back.
class TrunkOneScrew : public Component {
public:
    static constexpr const char* Location = "TrunkAHO";

    std::string LocalVarName;

    bool Used() const;
    void SetUsed(bool used);
};

} // namespace QV1
