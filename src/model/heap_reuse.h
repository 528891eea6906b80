// How the process keeps the memory it frees.
#pragma once

namespace dux {

// Keeps freed blocks of up to 32 MB in the heap for the next allocation instead of handing
// them back to the kernel. The season's change copies every other league's clubs (some 50 MB,
// a league a block) and lets them go; handed back, every page of them faulted in again at the
// next change, which then took twice as long. A career's peak memory is the same either way.
// For the programs that play careers; it changes nothing but speed.
void ReuseLargeBlocks();

}  // namespace dux
