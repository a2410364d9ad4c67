/*
 * Gives unused heap memory back on glibc; elsewhere it does nothing.
 */
#include "engine/platform/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nook {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace nook
