#pragma once

#include "app/widgets/signature/signature_screen.h"
#include "ui/tree/component.h"

class QPainter;

namespace quarn {

/// Takes one signature on the attached pad for as long as it is shown, and mirrors the strokes.
struct SignaturePad {
    /// What the pad's display says.
    QString customText;
    SignatureCallback onSave;
    /// The signing has ended, with a signature or without.
    Callback onClose;

    StatePtr createState() const;
};

/// Joins the pen's positions to strokes. Lengths are in the pad's units.
struct CoordinatePainter {
    /// From this distance on, the pen was lifted between two points.
    static constexpr double kJoinDistance = 20;

    QList<QPointF> points;
    /// The pad's width; nothing is drawn while it is unknown.
    std::optional<double> xResolution;

    void operator()(QPainter& painter, QSizeF size) const;
};

} // namespace quarn
