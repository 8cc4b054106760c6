#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct ReportAttachment {
    std::string fileName;
    std::string contentType;
    std::string data;
};

/// A problem report written by the player.
struct UserReport {
    std::string email;
    std::string summary;
    std::string description;
    /// PNG pictures.
    std::vector<std::string> screenshots;
    std::vector<ReportAttachment> attachments;
    /// Device details and other named values, in order.
    OrderedMap<std::string, std::string> dimensions;
};

/// Sends problem reports. Sending is an operation with progress that ends on the main thread.
class ReportService {
public:
    virtual ~ReportService() = default;

    /// A report with this device's details already filled in.
    virtual UserReport CreateReport() = 0;
    virtual std::shared_ptr<AsyncOperation> Send(UserReport report) = 0;
    virtual int MostScreenshots() const = 0;
};

namespace Services {

/// By default one that files each report in a folder of its own under the data folder's "Reports".
ReportService& Reports();
void SetReports(std::unique_ptr<ReportService> service);

} // namespace Services
} // namespace Engine
