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
/// shows its start clear of it, and all of itself that is in view. The same holds with a bar
/// shown over the page, as the storage warnings show one, at every size of the window, the smallest
/// included. So every screen that a walk passes is held to that rule. Each shot also checks that
/// every dialog and sheet in it says what it is, a failure, a question or a notice, from which the
/// keys that it takes follow.
///
/// It holds them to two rules of the focus as well. A key for a focused control that has been
/// scrolled out of view only brings it back: some of the controls that Tab reaches are scrolled
/// away, and Enter must show them and leave them focused. And when the focused control leaves
/// the tree, a control of its page takes the focus; when its page or dialog closes, the page that
/// it came from takes it back; a page that lay behind another has it again once in front.
class Walk : public Journey {
protected:
    Walk();

    void shot(const QString& name);

private:
    void checkCovers(const QString& name);
    /// Shows a bar over the page and checks the covers again; then takes it away.
    void checkUnderABar(const QString& name);
    void checkUnseenFocus(const std::vector<Node*>& stops);
    /// At every frame: notes where the focus is, and which page has lost its focused control.
    void noteFocus();
    void checkHeirs();
    /// Whether the scroll views around `node` are where the walk first saw them, as when its
    /// page opened.
    bool isAsOpened(const Node& node) const;
    /// Whether `stop` passes under `above`, its header, only because the coming of a bar scrolled
    /// it.
    bool passesUnderItsHeader(const Node& stop, const Node& above) const;
    void noteScrollViews();

    std::vector<std::pair<QPointer<ScrollNode>, double>> m_firstOffsets;
    /// The text of the bar that `checkUnderABar` shows, while it shows.
    QString m_bar;
    /// The views that the coming of a bar scrolled, while the check under it runs.
    std::vector<QPointer<ScrollNode>> m_scrolledByBar;
    /// In the smallest window.
    bool m_hadFocus = false;
    /// The page or dialog of the focus, and the one that the focus came to it from.
    QPointer<Node> m_focusPage;
    QPointer<Node> m_cameFrom;
    /// Pages that have lost their focused control since the last shot, each with the page that
    /// the focus came to it from, which must have it back if the page itself has gone.
    struct Loss {
        QPointer<Node> page;
        QPointer<Node> cameFrom;
        /// Its page lay behind another at a shot since.
        bool wasCovered = false;
    };
    std::vector<Loss> m_losses;
    /// Whether the walk itself moves the focus, as in the checks, which the rules do not govern.
    bool m_checking = false;
    /// Owns the walk's listening to frames, which must end with the walk and not with the
    /// window, since the window outlives it as the journey ends.
    QObject m_listening;
};

} // namespace quarn::test
