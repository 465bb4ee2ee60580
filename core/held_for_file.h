#pragma once

#include <vector>

namespace quarn {

/// Something that keeps in memory what its file refused, as a full disk does, until the file
/// takes it. Being one is all it takes to be written once more as the program closes: every
/// holder is listed from its construction to its destruction, and `writeAllHeld` asks each.
class HeldForFile {
public:
    /// What the learner loses with the program while the file refuses it; the close question
    /// names it so.
    enum class Content {
        /// Settings such as the design.
        settings,
        /// Writes that wait to be sent.
        unsentWrites,
        /// Answers of the backend kept for a start without network.
        offlineCopies,
    };

    explicit HeldForFile(Content content);
    virtual ~HeldForFile();
    HeldForFile(const HeldForFile&) = delete;
    HeldForFile& operator=(const HeldForFile&) = delete;

    Content content() const { return m_content; }

    /// Hands the file once more all that memory holds for it; whether the file now holds it all.
    /// A holder that keeps nothing in memory says true at once.
    virtual bool writeHeld() = 0;

private:
    Content m_content;
};

/// Has every holder write what memory holds for its file, oldest holder first, and yields those
/// whose files still refuse it.
std::vector<const HeldForFile*> writeAllHeld();

} // namespace quarn
