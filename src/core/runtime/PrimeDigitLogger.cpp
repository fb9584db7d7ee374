/*
 * Tests the tens digit (n / 10) and the units digit (n % 10) of each candidate from 10 up, so 23
 * passes and 24 does not, then logs the survivors.
 */
#include "core/runtime/PrimeDigitLogger.h"

#include "engine/io/Log.h"

namespace deadrock {

namespace {

bool IsPrimeDigit(int digit) {
    return digit == 2 || digit == 3 || digit == 5 || digit == 7;
}

}  // namespace

std::vector<int> PrimeDigitLogger::Numbers() {
    std::vector<int> numbers;
    for (int n = 10; n <= 98; ++n) {
        if (IsPrimeDigit(n / 10) && IsPrimeDigit(n % 10)) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

void PrimeDigitLogger::Start() {
    for (const int n : Numbers()) {
        engine::LogInfo("{}", n);
    }
}

}  // namespace deadrock
