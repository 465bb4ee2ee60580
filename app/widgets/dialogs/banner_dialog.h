#pragma once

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
    QString title;
    QString text;
    /// An asset such as "assets/banner/banner_8_rocket.svg".
    QString image;
    QColor backgroundColor;
    /// Stands between the text and the buttons.
    Element body;
    std::optional<BannerDialogButton> button;
    std::optional<BannerDialogButton> secondaryButton;
    /// It tells of a failure: after a key, its buttons take no Enter for a moment.
    bool reportsFailure = false;

    Element build(Context& context) const;
};

/// Opens a banner dialog that only informs, or tells of a failure.
void showBannerDialog(Context& context, const QString& image, const QString& text,
                      const QString& title, bool reportsFailure = false);

} // namespace quarn
