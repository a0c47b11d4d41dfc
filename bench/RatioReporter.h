#pragma once
// The console reporter of the benchmarks, which then prints ratios of the runs' times:
// `print` receives the real time of each benchmark by name.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using Times = std::map<std::string, double>;
    explicit RatioReporter(std::function<void(Times &)> print) : m_print(std::move(print)) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        m_print(m_times);
    }

private:
    std::function<void(Times &)> m_print;
    Times m_times;
};
