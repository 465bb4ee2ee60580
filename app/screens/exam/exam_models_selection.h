#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// The page on which the modules of an exam are chosen and, on an exam computer, its language.
struct ExamModelsSelection {
    List<V2ExamModel> examModels;
    bool preselect = false;

    StatePtr createState() const;
};

/// A module as a tile that can be chosen.
struct ExamModelSelectionCard {
    Ref<V2ExamModel> examModel;
    bool selected = false;
    Callback onTap;
    QColor color;

    Element build(Context& context) const;
};

/// "Prüfung": starts a mock exam of a single module, or lets the learner choose among several.
struct ExamActionButton {
    List<V2ExamModel> examModels;

    Element build(Context& context) const;
};

} // namespace quarn
