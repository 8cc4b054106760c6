#pragma once

#include "Engine/Core/RunStatic.h"

#include <memory>

namespace Engine {

/// Where the run keeps one service: its local kind, made on first use, until something sets another.
template <class Service, class Local> class ServiceSlot {
public:
    Service& Get() {
        std::unique_ptr<Service>& service = *service_;
        if (!service) service = std::make_unique<Local>();
        return *service;
    }
    void Set(std::unique_ptr<Service> service) { *service_ = std::move(service); }
    /// Null while nothing in the run has asked for the service.
    Service* IfCreated() {
        const std::unique_ptr<Service>* service = service_.IfCreated();
        return service ? service->get() : nullptr;
    }

private:
    RunStatic<std::unique_ptr<Service>> service_;
};

} // namespace Engine
