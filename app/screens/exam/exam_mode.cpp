/*
 * Takes a computer out of exam use in two separate steps, one for the exam mode and one for the
 * pairing, so that a caller can drop the pairing alone.
 */
#include "app/screens/exam/exam_mode.h"

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/widgets/dialogs/error_dialog.h"

namespace quarn {

Task<bool> leaveExamMode(ApiProvider& api) {
    try {
        co_await Exam::saveActivated();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
        co_return false;
    }
    // Reached only when the save has succeeded, so a failure leaves the flag in memory unchanged
    // too.
    Exam::activated = false;
    api.notifyListeners();
    co_return true;
}

void unpairExamComputer(ApiProvider& api) {
    api.backend().examComputerSocket().disable();
    Exam::code.clear();
    // The save is not awaited: the caller goes on while the emptied token is still being stored.
    launch(Exam::saveCode());
}

} // namespace quarn
