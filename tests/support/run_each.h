// Runs one program on many inputs, a few processes at a time, for the table-driven tests.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "programs.h"

namespace testing_support {

// The results in input order.
inline std::vector<procrun::RunResult> runEach(const std::string& program,
                                               const std::vector<std::string>& inputs,
                                               int parallel = 4, double timeoutSeconds = 20) {
    std::vector<procrun::RunResult> results(inputs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < parallel; w++)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < inputs.size();)
                results[i] = testing_support::runProgram(program, {}, inputs[i], timeoutSeconds);
        });
    for (auto& w : workers) w.join();
    return results;
}

}  // namespace testing_support
