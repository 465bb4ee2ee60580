#include "ui/controls/edit_history.h"

#include <QTextBoundaryFinder>

namespace quarn {
namespace {

/// Whether `text` is one character as the user types it: an emoji takes two UTF-16 units, and a
/// paste of two letters is no typing.
bool isOneCharacter(const QString& text) {
    if (text.isEmpty())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return finder.toNextBoundary() == text.size();
}

/// Whether `now` is `was` with one character put in at `at`, and the cursor just after it.
bool typedAt(const QString& was, qsizetype at, const TextEditing& now) {
    const qsizetype added = now.text.size() - was.size();
    return added > 0 && now.cursor == at + added && now.text.left(at) == was.left(at) &&
           now.text.mid(at + added) == was.mid(at) && isOneCharacter(now.text.mid(at, added));
}

} // namespace

EditHistory::Kind EditHistory::kindOf(const TextEditing& before, qsizetype anchor,
                                      const TextEditing& entered) {
    const QString& was = before.text;
    const QString& now = entered.text;
    const qsizetype at = before.cursor;
    if (anchor != at) {
        const auto [from, to] = std::minmax(anchor, at);
        const QString left = was.left(from) + was.mid(to);
        if (now == left && entered.cursor == from)
            return Kind::selectionRemoved;
        return typedAt(left, from, entered) ? Kind::typing : Kind::other;
    }
    if (typedAt(was, at, entered))
        return Kind::typing;
    const qsizetype removed = was.size() - now.size();
    if (removed <= 0)
        return Kind::other;
    if (entered.cursor == at - removed && now == was.left(at - removed) + was.mid(at) &&
        isOneCharacter(was.mid(at - removed, removed)))
        return Kind::backspace;
    if (entered.cursor == at && now == was.left(at) + was.mid(at + removed) &&
        isOneCharacter(was.mid(at, removed)))
        return Kind::forwardDelete;
    return Kind::other;
}

void EditHistory::record(const TextEditing& before, qsizetype anchor, const TextEditing& entered,
                         const TextEditing& after) {
    const Kind kind = kindOf(before, anchor, entered);
    // An edit of a selection always begins a step, the state before it being what it undoes.
    const bool fresh = anchor != before.cursor || kind == Kind::other || before.cursor != m_end;
    const bool afterRemoval = m_kind == Kind::selectionRemoved && m_editor == Editor::line;
    const bool continuesRun = !fresh && (kind == m_kind || afterRemoval);
    if (!continuesRun || m_undone.empty())
        m_undone.push_back(before);
    m_redone.clear();
    m_kind = kind;
    m_end = after.cursor;
}

std::optional<TextEditing> EditHistory::undo(const TextEditing& current) {
    if (m_undone.empty())
        return std::nullopt;
    m_redone.push_back(current);
    const TextEditing state = m_undone.back();
    m_undone.pop_back();
    m_kind = Kind::none;
    return state;
}

std::optional<TextEditing> EditHistory::redo(const TextEditing& current) {
    if (m_redone.empty())
        return std::nullopt;
    m_undone.push_back(current);
    const TextEditing state = m_redone.back();
    m_redone.pop_back();
    m_kind = Kind::none;
    return state;
}

void EditHistory::clear() {
    m_undone.clear();
    m_redone.clear();
    m_kind = Kind::none;
    m_end = -1;
}

} // namespace quarn
