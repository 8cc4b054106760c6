#pragma once

#include <optional>
#include <string>

namespace VX {

/// The company and product folders that the application parameters name for the saves.
struct ApplicationSaveNames {
    std::string company;
    std::string product;

    /// None while the application has no parameters.
    static std::optional<ApplicationSaveNames> Current();
};

} // namespace VX
