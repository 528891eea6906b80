#include "model/heap_reuse.h"

#include <cstddef>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dux {

void ReuseLargeBlocks() {
#ifdef __GLIBC__
  // 32 MB is the largest threshold glibc takes; the free memory at the top of the heap is
  // given back only beyond a career's whole size.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace dux
