#pragma once

#include "ui/controls/text_controller.h"

#include <optional>
#include <vector>

namespace quarn {

/// Undo and redo for a field whose edits a formatter or a length limit changes, which the Qt
/// editor's own history cannot follow. As in a plain field, a run of typing, or of deleting in one
/// direction, goes back as one step, and anything else, such as a paste, as a step of its own; a
/// move of the cursor ends a run.
class EditHistory {
public:
    /// An edit has turned `before` into `after`. `entered` is what the edit itself left, before
    /// any formatting; `selected` tells whether it replaced a selection.
    void record(const TextEditing& before, bool selected, const TextEditing& entered,
                const TextEditing& after);
    /// The state to show in place of `current`, if there is one to go back or forth to.
    std::optional<TextEditing> undo(const TextEditing& current);
    std::optional<TextEditing> redo(const TextEditing& current);
    /// For a text set from code, which starts the history anew.
    void clear();

private:
    enum class Kind { none, typing, backspace, forwardDelete, other };

    static Kind kindOf(const TextEditing& before, bool selected, const TextEditing& entered);

    std::vector<TextEditing> m_undone;
    std::vector<TextEditing> m_redone;
    Kind m_kind = Kind::none;
    /// Where the cursor stood after the latest edit; a run goes on only from there.
    qsizetype m_end = -1;
};

} // namespace quarn
