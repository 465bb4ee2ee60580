#pragma once

#include <functional>
#include <string>

namespace quarn::bench {

/// What an interaction may take, up to its painted result: a frame at 120 Hz.
constexpr double kFrameMilliseconds = 8;

/// The time that one call of `work` takes, in milliseconds: the median of five repetitions.
double measure(const std::string& name, const std::function<void()>& work);

/// Prints a figure beside the budget that it must not exceed, in the form `scripts/bench` collects.
void reportBudget(const std::string& what, double figure, double budget,
                  const std::string& unit = "x");

} // namespace quarn::bench
