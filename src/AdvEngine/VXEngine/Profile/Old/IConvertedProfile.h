#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {
class IProfileSavers;
}
namespace VX::NullProfile {
class INullProfileChecker;
}

namespace VX {

/// Converts the profiles of the older binary format, once, into the current profile files.
class IConvertedProfile {
public:
    virtual ~IConvertedProfile() = default;

    /// The conversion has run.
    virtual bool Finished() const = 0;
    /// Wires in the check that drops empty profiles; answers the converter itself.
    virtual std::shared_ptr<IConvertedProfile> Setup(std::shared_ptr<NullProfile::INullProfileChecker> checker) = 0;
    /// Runs the whole conversion within the call through the saver, then calls back.
    virtual void Converted(IProfileSavers& saver, Callback<> callback) = 0;
    /// From 0 to 1.
    virtual float GetConvertedProcess() = 0;
};

} // namespace VX
