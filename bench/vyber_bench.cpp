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

constexpr std::array<thodnota, pocet_klicu> klice{5, 3, 8, 1, 9, 2, 7, 4, 6, 10};

void napln(polozky &p) {
    for (int i = 0; i < pocet_klicu; ++i)
        p.setHodnota(i, klice[static_cast<std::size_t>(i)]);
}

template <auto vyber>
void BM_vyber(benchmark::State &s) {
    polozky p(pocet_klicu);
    int k = 0;
    for (auto _ : s) {
        napln(p);
        k = k % pocet_klicu + 1;
        benchmark::DoNotOptimize(vyber(&p, k));
    }
}

void BM_nth_element(benchmark::State &s) {
    std::array<thodnota, pocet_klicu> a;
    int k = 0;
    for (auto _ : s) {
        a = klice;
        benchmark::DoNotOptimize(a.data());
        k = k % pocet_klicu + 1;
        std::nth_element(a.begin(), a.begin() + (k - 1), a.end(), std::greater<>());
        benchmark::DoNotOptimize(a[static_cast<std::size_t>(k - 1)]);
    }
}

BENCHMARK(BM_vyber<rozdel>)->Name("BM_rozdel");
BENCHMARK(BM_vyber<k_max>)->Name("BM_k_max");
BENCHMARK(BM_nth_element);

} // namespace

BENCHMARK_MAIN();
