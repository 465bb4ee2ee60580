#include "ui/tree/passing_buffer.h"

#include <memory>
#include <vector>

namespace quarn {
namespace {

struct Buffer {
    std::unique_ptr<uchar[]> bytes;
    qsizetype size = 0;
};

/// Painting happens on the UI thread only.
struct Buffers {
    std::vector<Buffer> atDepth;
    size_t depth = 0;
};

Buffers& buffers() {
    // Never destroyed: a picture may be painted as the program ends.
    static auto* const all = new Buffers;
    return *all;
}

} // namespace

PassingBuffer::PassingBuffer(qsizetype size) {
    Buffers& all = buffers();
    if (all.depth == all.atDepth.size())
        all.atDepth.emplace_back();
    Buffer& buffer = all.atDepth[all.depth++];
    if (buffer.size < size) {
        buffer.bytes.reset(); // before the next, which may be as large
        buffer.bytes.reset(new uchar[size]);
        buffer.size = size;
    }
    m_bytes = buffer.bytes.get();
}

PassingBuffer::~PassingBuffer() {
    --buffers().depth;
}

void PassingBuffer::releaseAll() {
    Buffers& all = buffers();
    all.atDepth.resize(all.depth);
}

} // namespace quarn
