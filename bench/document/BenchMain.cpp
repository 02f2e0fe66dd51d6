// Runs the benchmarks with the console reporter and then prints how far each measured
// operation is from the pass that bounds it: the same bytes split and decoded, or encoded and
// written, with nothing else done.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

struct Bound {
    const char *measured;
    const char *limit;
    double goal;
};

constexpr Bound kBounds[] = {
    {"BM_ReadIntoModel", "BM_SplitDecodeLimit", 1.5},
    {"BM_WriteFile", "BM_EncodeWriteLimit", 2.0},
};

class BoundReporter : public benchmark::ConsoleReporter
{
public:
    BoundReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool first = true;
        for (const Bound &bound : kBounds) {
            const auto measured = m_times.find(bound.measured);
            const auto limit = m_times.find(bound.limit);
            if (measured == m_times.end() || limit == m_times.end() || limit->second.first <= 0
                || limit->second.second <= 0)
                continue;
            if (first)
                std::printf("\nTime against the limit pass (goal in brackets):\n");
            first = false;
            std::printf("%-16s / %-19s = %.2fx real time, %.2fx CPU time  (at most %.1fx)\n", bound.measured,
                        bound.limit, measured->second.first / limit->second.first,
                        measured->second.second / limit->second.second, bound.goal);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::pair<double, double>> m_times; // real and CPU time per iteration
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BoundReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
