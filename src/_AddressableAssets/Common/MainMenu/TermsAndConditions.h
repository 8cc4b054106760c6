#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace QV1 {

/// Opens the terms panel at the menu's start until they have been accepted on this machine.
class TermAndConditionsActivator : public Component {
public:
    /// Shared by every profile: the terms are accepted once per machine.
    static constexpr const char* LegalTermsAndConditionsAccepted = "Legal.TermsAndConditionsAccepted";

    static bool IsAccepted();

private:
    void OnFirstFrame() override;
};

/// The terms panel's accept button; a close behaviour beside it closes the panel.
class qvAcceptLegal : public VX::ButtonHandler {
public:
    void OnButtonClick() override;
};

} // namespace QV1
