#pragma once

// Runs the registered benchmarks, repeated in random interleaving, and prints for each one its
// median time per sample and channel and the ratio of that median to the bare loop's.

namespace bench {

int RunAgainstBareLoop(int argc, char** argv);

} // namespace bench
