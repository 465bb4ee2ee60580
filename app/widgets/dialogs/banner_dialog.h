#pragma once

#include "ui/input/message.h"
#include "ui/tree/context.h"

#include <QColor>

namespace quarn {

struct BannerDialogButton {
    QString text;
    /// Without one the button closes the dialog; with one, closing is up to the action.
    Callback onPressed;
    Callback onLongPress;
    bool disabled = false;
};

/// The narrow, illustrated dialog of errors, warnings and hints. With neither `button` nor `body`
/// it has the button "Weiter", which closes it.
struct BannerDialog {
    /// What it tells, which decides the keys its buttons take; there is no default.
    MessageKind kind;
    QString title;
    QString text;
    /// An asset such as "assets/banner/banner_8_rocket.svg".
    QString image;
    QColor backgroundColor;
    /// Stands between the text and the buttons.
    Element body;
    std::optional<BannerDialogButton> button;
    std::optional<BannerDialogButton> secondaryButton;

    Element build(Context& context) const;
};

/// Opens a banner dialog with "Weiter", which tells of a failure or informs.
void showBannerDialog(Context& context, MessageKind kind, const QString& image, const QString& text,
                      const QString& title);

} // namespace quarn
