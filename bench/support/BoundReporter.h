// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The console reporter, which after the run also prints how far each measured operation is
// from the pass that bounds it (the same bytes split and decoded, a contiguous delete of the
// same size, a minimal program's start), with the goal beside it. With repetitions the best of
// them counts for each.
class BoundReporter : public benchmark::ConsoleReporter
{
public:
    struct Bound {
        const char *measured;
        const char *limit;
        double goal; // at most this many times the limit
    };

    explicit BoundReporter(std::vector<Bound> bounds);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<Bound> m_bounds;
    std::map<std::string, std::pair<double, double>> m_times; // real and CPU time per iteration
    std::set<std::string> m_manual;                           // timed by hand, in another process
};

// Runs the benchmarks registered in this program with that reporter.
int runBenchmarksWithBounds(int &argc, char **argv, std::vector<BoundReporter::Bound> bounds);
