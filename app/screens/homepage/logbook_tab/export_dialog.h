#pragma once

#include "ui/navigation/navigator.h"

namespace quarn {

/// Lets the learner save the logbook as a PDF: all of it, or chosen lists, companions or cars.
struct ExportDialog {
    StatePtr createState() const;
};

RouteResult showLogbookExportDialog(Context& context);

} // namespace quarn
