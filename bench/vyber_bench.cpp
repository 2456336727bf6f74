// The two selection routines beside std::nth_element on the same ten keys.
// Each iteration starts from the keys in file order and asks for the next
// k of 1..10, so all three pay the same set-up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>

#include "poradi.h"
#include "prvky.h"
#include "rozdel.h"

namespace {

constexpr std::array<thodnota, 10> klice{5, 3, 8, 1, 9, 2, 7, 4, 6, 10};

void napln(polozky &p) {
    for (int i = 0; i < 10; ++i)
        p.setHodnota(i, klice[static_cast<std::size_t>(i)]);
}

void BM_rozdel(benchmark::State &s) {
    polozky p(10);
    int k = 0;
    for (auto _ : s) {
        napln(p);
        k = k % 10 + 1;
        benchmark::DoNotOptimize(rozdel(&p, k));
    }
}

void BM_k_max(benchmark::State &s) {
    polozky p(10);
    int k = 0;
    for (auto _ : s) {
        napln(p);
        k = k % 10 + 1;
        benchmark::DoNotOptimize(k_max(&p, k));
    }
}

void BM_nth_element(benchmark::State &s) {
    std::array<thodnota, 10> a;
    int k = 0;
    for (auto _ : s) {
        a = klice;
        benchmark::DoNotOptimize(a.data());
        k = k % 10 + 1;
        std::nth_element(a.begin(), a.begin() + (k - 1), a.end(), std::greater<>());
        benchmark::DoNotOptimize(a[static_cast<std::size_t>(k - 1)]);
    }
}

BENCHMARK(BM_rozdel);
BENCHMARK(BM_k_max);
BENCHMARK(BM_nth_element);

} // namespace

BENCHMARK_MAIN();
