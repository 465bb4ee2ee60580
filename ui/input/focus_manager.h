#pragma once

#include "ui/input/focus_place.h"

#include <unordered_map>

namespace quarn {

/// Knows which node of a tree has the keyboard focus, and delivers the keys.
class FocusManager {
public:
    explicit FocusManager(RootWidget& root) : m_root(root) {}

    Node* focused() const { return m_focused; }
    /// Null takes the focus away. A node out of reach is refused.
    void setFocus(Node* node);
    /// Goes to the next or previous control, as Tab does.
    void moveFocus(bool forward);
    /// Focuses `node` once it has been laid out, and brings it into view clear of covers.
    void autofocus(Node& node);
    /// Focuses what a dialog opens with, unless the focus is in `scope` already: its first
    /// field, else its `DefaultFocus`, else its first control; and brings it into view.
    void focusFirstIn(Node& scope);
    /// Focuses the first control in `scope`, as for a page, unless the focus is there already,
    /// and brings the focused control into view.
    void focusFirstControlIn(Node& scope);

    /// The control clicked since the focus last moved; a click does not focus it. A menu,
    /// picker or dialog that it has opened gives the focus to it when it closes.
    Node* lastClicked() const { return m_lastClicked; }
    void noteClicked(Node& node) { m_lastClicked = &node; }
    /// A button of the pointer has gone down: the pointer, not the keyboard, is in use now.
    void notePointerPressed();
    /// Whether the latest input was a key, also one typed into a field: a page or dialog that
    /// opens now has been opened by the keyboard.
    bool isKeyboardInUse() const { return m_showsFocus || m_keyedLast; }

    /// Focus rings show only while the keyboard, rather than the pointer, is in use.
    bool showsFocus() const { return m_showsFocus; }
    void setShowsFocus(bool shows);

    bool handleKey(const QKeyEvent& event);
    /// For a key at the focus, before anything acts on it: where the focused control lies out of
    /// view, as when the wheel has scrolled it away, brings it into view, and returns whether
    /// the key is to go no further. So a key for it does nothing else; only typed text goes on
    /// into a field as it comes into view, so that no character is lost. Keys for no control
    /// (Tab, Escape, F5) go on as ever, and those that scroll a view around it scroll that.
    bool revealsUnseenFocus(const QKeyEvent& event);
    /// After a layout: where the focused control has gone or can take the focus no longer, the
    /// nearest control of its page takes it, in view: the same control built anew, as when a
    /// narrower window sets fields below each other, else the one that has taken its place or
    /// the next one, else the page's first. A control that is only disabled for now keeps it.
    void dropUnreachableFocus();
    /// For a node that leaves the tree: if it has the focus, notes where it stood.
    void noteLeaving(Node& node);
    /// Gives the focus back to where it was at `place`, once laid out, or to the nearest control
    /// there, and brings it into view; as when a page or layer comes to the front again.
    void restore(const FocusPlace& place, Node& scope);
    /// The window has a new size: brings the focus back into view, clear of covers.
    void windowResized();
    /// Whether `node` has the focus because it was given back to it, as its page came to the
    /// front again, and the focus has not moved since.
    bool isGivenBack(const Node& node) const { return m_givenBack && m_givenBack == &node; }

    /// Sees every key that goes down or up in the window, a field's too, so as to know since
    /// when each is held.
    void noteKey(const QKeyEvent& event);
    /// The window has lost the keyboard, which takes the releases along.
    void forgetHeldKeys() { m_held.clear(); }
    /// How many keys have gone down so far.
    quint64 keyPresses() const { return m_keyPresses; }
    /// Whether the key of `event` has been held down since before `arrival`: it was meant for
    /// what was in front then, and acts on nothing that has come since.
    bool isHeldSince(const QKeyEvent& event, const Arrival& arrival) const;
    /// The same for the page or dialog of the focus: it ignores the key, and so must a hosted
    /// widget that has it.
    bool isHeldForFocus(const QKeyEvent& event) const {
        return m_focused && isHeldSince(event, m_focused->latestArrival());
    }

private:
    struct Tour;

    bool offerUnclaimed(Node& node, const QKeyEvent& event);
    Tour tour() const;
    /// Has the lists between `from` and `to` build what lies between; returns whether any did.
    bool buildBetween(const Tour& tour, std::ptrdiff_t from, std::ptrdiff_t to, bool forward,
                      quint64 move);

    /// The stop that Tab goes to in place of `next`, where that enters a list from outside.
    std::ptrdiff_t entered(const Tour& tour, std::ptrdiff_t next, bool forward) const;
    /// Where Tab starts while nothing has the focus: the page or dialog that came to the front
    /// last. Returns the place in `stops` before its first stop, or after its last.
    std::optional<std::ptrdiff_t> startOfFront(const std::vector<Node*>& stops, bool forward) const;

    RootWidget& m_root;
    QPointer<Node> m_focused;
    /// What `restore` focused, until the focus moves on.
    QPointer<Node> m_givenBack;
    /// Where the focused control stands, or stood when it left the tree.
    FocusPlace m_place;
    bool m_keyedLast = false;
    QPointer<Node> m_lastClicked;
    /// The focused node and all above it; what is left of them when that node is removed.
    std::vector<QPointer<Node>> m_chain;
    bool m_showsFocus = false;
    /// Each key held down, with the count of presses at which it went down.
    std::unordered_map<int, quint64> m_held;
    /// The key released last, which a press at the same time makes held again.
    struct Release {
        int key = 0;
        quint64 time = 0;
        quint64 pressedAt = 0;
    };
    Release m_released;
    quint64 m_keyPresses = 0;
    /// Counts the moves of Tab, so that a lazy list knows which of its searches go together.
    quint64 m_tabMoves = 0;
};

/// Gives the focus back to a page or layer when that comes to the front again: to the control
/// clicked last in it, which has opened what covered it, or else to where the focus was. Where the
/// page itself holds the focus for its keys, as a `Focus` that is no tab stop does, it keeps it.
class FocusMemory {
public:
    void setActive(Node& scope, bool active);

private:
    /// Where the control stood, so that the nearest one takes the focus if it has gone meanwhile.
    std::optional<FocusPlace> m_remembered;
};

} // namespace quarn
