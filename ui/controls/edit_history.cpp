#include "ui/controls/edit_history.h"

namespace quarn {
namespace {

/// A typed character may take two UTF-16 units.
constexpr qsizetype kLongestCharacter = 2;

} // namespace

EditHistory::Kind EditHistory::kindOf(const TextEditing& before, bool selected,
                                      const TextEditing& entered) {
    if (selected)
        return Kind::other;
    const QString& was = before.text;
    const QString& now = entered.text;
    const qsizetype at = before.cursor;
    const qsizetype added = now.size() - was.size();
    if (added > 0 && added <= kLongestCharacter && entered.cursor == at + added &&
        now.left(at) == was.left(at) && now.mid(at + added) == was.mid(at))
        return Kind::typing;
    const qsizetype removed = -added;
    if (removed <= 0 || removed > kLongestCharacter)
        return Kind::other;
    if (entered.cursor == at - removed && now == was.left(at - removed) + was.mid(at))
        return Kind::backspace;
    if (entered.cursor == at && now == was.left(at) + was.mid(at + removed))
        return Kind::forwardDelete;
    return Kind::other;
}

void EditHistory::record(const TextEditing& before, bool selected, const TextEditing& entered,
                         const TextEditing& after) {
    const Kind kind = kindOf(before, selected, entered);
    const bool continuesRun = kind != Kind::other && kind == m_kind && before.cursor == m_end;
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
