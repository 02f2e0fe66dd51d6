// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks and then prints how far each measured operation is from the pass that
// bounds it: the same bytes split and decoded, or encoded and written, with nothing else done.
#include "BoundReporter.h"

int main(int argc, char **argv)
{
    return runBenchmarksWithBounds(argc, argv,
                                   {
                                       {"BM_ReadIntoModel", "BM_SplitDecodeLimit", 1.5},
                                       {"BM_WriteFile", "BM_EncodeWriteLimit", 2.0},
                                   });
}
