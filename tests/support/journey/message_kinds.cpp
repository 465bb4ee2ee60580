/*
 * Looks for dialogs in two passes and adds a test failure for each that names no message kind. The
 * first takes the navigator's open routes with a barrier and searches their pages for a
 * `MessageNode`; the second visits the reachable nodes and asks `messageOf` about those with the
 * dialog role. The failures are non-fatal, so one call can report several.
 */
#include "tests/support/journey/message_kinds.h"

#include "app/navigator/app_navigator.h"
#include "ui/input/message.h"
#include "ui/navigation/navigator.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

// `node` itself counts, then its descendants at any depth, up to the first find.
bool holdsMessage(const Node& node) {
    if (dynamic_cast<const MessageNode*>(&node))
        return true;
    return std::ranges::any_of(node.childNodes(),
                               [](const NodePtr& child) { return holdsMessage(*child); });
}

/// What `node` shows, for a failure's text.
QString textsOf(Node& node) {
    QStringList texts;
    const std::function<void(Node&)> gather = [&](Node& each) {
        if (const auto info = each.accessibility(); info && info->role == Role::text)
            texts << accessibleName(each);
        for (const NodePtr& child : each.childNodes())
            gather(*child);
    };
    gather(node);
    // The cut counts the separators too, and keeps a long page from flooding the failure.
    return texts.join(" | ").left(200);
}

} // namespace

void checkMessagesSayWhatTheyAre(const QString& shot) {
    if (!AppNavigator::isAttached())
        return;
    for (ActiveRoute* route : AppNavigator::context().rootNavigator().routes()) {
        // Dialogs and sheets dim what lies beneath; menus and galleries do not.
        const auto* page = dynamic_cast<const Node*>(route->page());
        if (!route->isOpen() || !route->settings().barrier.isValid() || !page)
            continue;
        if (!holdsMessage(*page))
            ADD_FAILURE() << "On " << shot.toStdString()
                          << ", a dialog does not say whether it is a failure, a question or a "
                             "notice: "
                          << textsOf(const_cast<Node&>(*page)).toStdString();
    }
    // Nor does anything else that tells screen readers it is a dialog.
    AppNavigator::context().root().topNode().visitReachable([&shot](Node& node) {
        if (const auto info = node.accessibility();
            info && info->role == Role::dialog && !messageOf(node))
            ADD_FAILURE() << "On " << shot.toStdString() << ", "
                          << accessibleName(node).toStdString()
                          << " is a dialog that does not say what it is";
        // Goes on below a dialog too, so that one nested in another is checked as well.
        return true;
    });
}

} // namespace quarn::test
