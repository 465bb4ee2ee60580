#pragma once

#include <QtGlobal>

namespace quarn {

/// Bytes for a picture that lives only while it is painted and drawn, such as a layer. Each depth
/// of nesting has a buffer of its own, since the content of such a picture may hold another, and
/// each buffer keeps the largest size asked of it: as large as a window of 1280 × 720, it takes
/// 3.7 MB, times the pixel ratio squared. Made afresh for every picture, such bytes lie above the
/// heap's limit for a mapping of their own, and cost as much again in page faults, zeroing and
/// unmapping as the painting does.
class PassingBuffer {
public:
    /// At least `size` bytes, whatever an earlier picture left in them.
    explicit PassingBuffer(qsizetype size);
    ~PassingBuffer();
    Q_DISABLE_COPY_MOVE(PassingBuffer)

    uchar* bytes() const { return m_bytes; }

    /// Lets go of the buffers that no picture uses now.
    static void releaseAll();

private:
    uchar* m_bytes;
};

} // namespace quarn
