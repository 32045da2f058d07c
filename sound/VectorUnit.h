#pragma once

namespace vo::sound {

// Frees the upper halves of the processor's wide (AVX) vector registers.
//
// The game's arithmetic is compiled as plain SSE code. On many x86
// processors such code runs several times slower while those upper halves
// are still in use, left so by other code in the process (the window
// system's libraries): the sound bank took about 470 ms there instead of
// 40 ms. Call before a long run of sums on a thread that other libraries
// have run on. Costs a cycle; does nothing on other processors.
void readyVectorUnit() noexcept;

}  // namespace vo::sound
