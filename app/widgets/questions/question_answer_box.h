#pragma once

#include "ui/tree/component.h"
#include "ui/tree/geometry.h"

namespace quarn {

/// One answer of a question: shows whether it is selected and, once revealed, whether it is right.
struct QuestionAnswerBox {
    QString text;
    /// The same in the learner's second language.
    QString secondText;
    bool selected = false;
    bool correct = false;
    bool revealed = false;
    bool enabled = true;
    double minHeight = 36;
    Insets margin;
    /// Not called while the box is revealed or disabled.
    Callback onTap;

    StatePtr createState() const;
};

} // namespace quarn
