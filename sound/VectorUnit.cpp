/*
 * Clears the upper register halves with one instruction, behind a processor check made once, since
 * without AVX it would fault.
 */
#include "sound/VectorUnit.h"

namespace vo::sound {

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void clearUpperVectorHalves() noexcept { __builtin_ia32_vzeroupper(); }
}  // namespace

void readyVectorUnit() noexcept {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) clearUpperVectorHalves();
}
#else
void readyVectorUnit() noexcept {}
#endif

}  // namespace vo::sound
