#pragma once

#include "ui/tree/component.h"

namespace quarn {

class TextController;

/// The field for the ticket code, with the camera and "Anmelden". A known code leads to the
/// `TicketConfirmationScreen`.
struct TicketForm {
    TextController* code = nullptr;

    StatePtr createState() const;
};

} // namespace quarn
