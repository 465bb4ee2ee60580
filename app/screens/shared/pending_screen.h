#pragma once

#include "app/widgets/page/simple_app_bar.h"
#include "ui/basic/text.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"

namespace quarn {

/// Stands in for a screen that is still being built, under that screen's name.
struct PendingScreen {
    QString name;

    Element build(Context&) const {
        return Scaffold{.appBar = SimpleAppBar{}, .body = Center{Text{name}}};
    }
};

} // namespace quarn
