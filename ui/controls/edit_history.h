#pragma once

#include "ui/controls/text_controller.h"

#include <optional>
#include <vector>

namespace quarn {

/// Undo and redo for a field whose edits a formatter or a length limit changes, which the Qt
/// editor's own history cannot follow. As in a plain field, a run of typing, or of deleting in one
/// direction, goes back as one step, and anything else, such as a paste, as a step of its own; a
/// move of the cursor ends a run. A selection that is typed over goes back together with the
/// typing that follows; one that is deleted does so only in an editor of one line, as Qt's own
/// editors do.
class EditHistory {
public:
    enum class Editor { line, paragraph };

    explicit EditHistory(Editor editor = Editor::line) : m_editor(editor) {}

    /// An edit has turned `before` into `after`. `entered` is what the edit itself left, before
    /// any formatting. `anchor` is the other end of the selection that the edit replaced, or the
    /// cursor of `before` if there was none.
    void record(const TextEditing& before, qsizetype anchor, const TextEditing& entered,
                const TextEditing& after);
    /// The state to show in place of `current`, if there is one to go back or forth to.
    std::optional<TextEditing> undo(const TextEditing& current);
    std::optional<TextEditing> redo(const TextEditing& current);
    /// For a text set from code, which starts the history anew.
    void clear();

private:
    /// `selectionRemoved` is a selection deleted without anything in its place, which a run of
    /// any kind goes on from.
    enum class Kind { none, typing, backspace, forwardDelete, selectionRemoved, other };

    static Kind kindOf(const TextEditing& before, qsizetype anchor, const TextEditing& entered);

    Editor m_editor;
    std::vector<TextEditing> m_undone;
    std::vector<TextEditing> m_redone;
    Kind m_kind = Kind::none;
    /// Where the cursor stood after the latest edit; a run goes on only from there.
    qsizetype m_end = -1;
};

} // namespace quarn
