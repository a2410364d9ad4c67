#pragma once

namespace nook {

/// Hands the heap's free pages back to the system. Without it a long sitting stays as large as its
/// most demanding moment.
void ReturnFreedMemory();

}  // namespace nook
