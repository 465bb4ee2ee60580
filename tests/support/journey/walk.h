#pragma once

#include "intl_extractor/intl.h"
#include "tests/support/journey/journey.h"

#include <QPointer>

namespace quarn {
class Node;
class ScrollNode;
} // namespace quarn

namespace quarn::test {

/// A journey that passes an area's screens and takes a `shot` of each, for scripts/screenshots.
/// Its suite's name ends in "Walk". The environment variable QUARN_VARIANT chooses colours, size,
/// font or language, so a walk finds its texts through `intl`.
///
/// Each shot also checks what floats over the page, a floating button or a pinned header: while
/// the page lies as it opened nothing usable lies beneath, and every control that Tab reaches
/// shows its start clear of it, and all of itself that is in view. The same holds with a long bar
/// shown over the page, as the storage warnings show one. So every screen that a walk passes is
/// held to that rule.
class Walk : public Journey {
protected:
    Walk();

    void shot(const QString& name);

private:
    void checkCovers(const QString& name);
    /// Shows a bar over the page and checks the covers again; then takes it away.
    void checkUnderABar(const QString& name);
    /// Whether the scroll views around `node` are where the walk first saw them, as when its
    /// page opened.
    bool isAsOpened(const Node& node) const;
    void noteScrollViews();

    std::vector<std::pair<QPointer<ScrollNode>, double>> m_firstOffsets;
    /// The text of the bar that `checkUnderABar` shows, while it shows.
    QString m_bar;
    /// Owns the walk's listening to frames, which must end with the walk and not with the
    /// window, since the window outlives it as the journey ends.
    QObject m_listening;
};

} // namespace quarn::test
