#pragma once

/// How the program's memory goes back to the system. A large answer is decoded into many small
/// blocks, and so are the records that it replaces; once those are freed the allocator keeps their
/// pages unless it is told to give them back.
namespace quarn::heap {

/// Sets the allocator up for the rest of the run: best before the first large block. A second call
/// changes nothing.
void configure();

/// Gives every page that no block uses back to the system.
void releaseFreePages();

} // namespace quarn::heap
