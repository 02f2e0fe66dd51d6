// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundReporter.h"

#include <cstdio>

#include <unistd.h>

BoundReporter::BoundReporter(std::vector<Bound> bounds)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
    , m_bounds(std::move(bounds))
{
}

void BoundReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    // By the benchmark's function name (its arguments and options left off), the best of its
    // repetitions: the machine's other load only ever adds time.
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        if (run.run_name.time_type.find("manual") != std::string::npos)
            m_manual.insert(run.run_name.function_name);
        const std::pair<double, double> times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        const auto [it, inserted] = m_times.emplace(run.run_name.function_name, times);
        if (!inserted && times.first < it->second.first)
            it->second = times;
    }
}

void BoundReporter::Finalize()
{
    ConsoleReporter::Finalize();
    bool first = true;
    for (const Bound &bound : m_bounds) {
        const auto measured = m_times.find(bound.measured);
        const auto limit = m_times.find(bound.limit);
        if (measured == m_times.end() || limit == m_times.end() || limit->second.first <= 0
            || limit->second.second <= 0)
            continue;
        if (first)
            std::printf("\nTime against the limit pass (goal in brackets):\n");
        first = false;
        const double real = measured->second.first / limit->second.first;
        if (m_manual.count(bound.measured)) // the time of another process: this one's CPU time says nothing
            std::printf("%-22s / %-22s = %.2fx real time  (at most %.1fx)\n", bound.measured, bound.limit, real,
                        bound.goal);
        else
            std::printf("%-22s / %-22s = %.2fx real time, %.2fx CPU time  (at most %.1fx)\n", bound.measured,
                        bound.limit, real, measured->second.second / limit->second.second, bound.goal);
    }
    std::fflush(stdout);
}

int runBenchmarksWithBounds(int &argc, char **argv, std::vector<BoundReporter::Bound> bounds)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BoundReporter reporter(std::move(bounds));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
