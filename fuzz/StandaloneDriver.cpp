// Runs one fuzz target without libFuzzer, so the normal (sanitizer) test build checks every
// parser on each run:
//   fuzz_<name>                     the target's seeds, then mutations of them and random inputs,
//                                   all from a fixed seed (QZ_FUZZ_RUNS sets how many, default 2000)
//   fuzz_<name> FILE...             each file once, e.g. to replay a crash input
//   fuzz_<name> --write-seeds DIR   the seeds as files, a starting corpus for libFuzzer

#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

void Run(const Bytes& input)
{
    // A copy of exactly the input's size, as libFuzzer passes it.
    const qz::fuzz::ExactBytes exact(input);
    LLVMFuzzerTestOneInput(exact.View().data(), exact.View().size());
}

uint8_t InterestingByte(std::mt19937& random)
{
    static constexpr uint8_t kValues[] = {0x00, 0x01, 0x02, 0x05, 0x07, 0x0C, 0x10, 0x16, 0x1F, 0x20,
                                          0x7F, 0x80, 0xF0, 0xF7, 0xFE, 0xFF};
    return kValues[random() % std::size(kValues)];
}

Bytes Mutate(Bytes input, std::size_t maxSize, std::mt19937& random)
{
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int s = 0; s < steps; ++s) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 7) {
        case 0:
            if (!input.empty())
                input[at] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        case 1:
            if (!input.empty())
                input[at] = InterestingByte(random);
            break;
        case 2:
            if (!input.empty())
                input[at] = static_cast<uint8_t>(random());
            break;
        case 3:
            input.resize(random() % (input.size() + 1));
            break;
        case 4:
            if (input.size() < maxSize)
                input.insert(input.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
            break;
        case 5:
            if (!input.empty())
                input.erase(input.begin() + static_cast<long>(at));
            break;
        default:
            if (input.size() < maxSize)
                input.resize(std::min(maxSize, input.size() + 1 + random() % 64), InterestingByte(random));
            break;
        }
    }
    return input;
}

Bytes RandomInput(std::size_t maxSize, std::mt19937& random)
{
    Bytes input(random() % (maxSize + 1));
    for (uint8_t& b : input)
        b = static_cast<uint8_t>(random());
    return input;
}

int RunFiles(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        Run(Bytes(std::istreambuf_iterator<char>(in), {}));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--write-seeds")
        return qz::fuzz::WriteSeeds(argv[2]) ? 0 : 1;
    if (argc > 1)
        return RunFiles(argc, argv);

    const char* runsText = std::getenv("QZ_FUZZ_RUNS");
    const long runs = runsText ? std::strtol(runsText, nullptr, 10) : 2000;
    const std::vector<Bytes> seeds = qz::fuzz::Seeds();
    std::size_t maxSize = 64;
    for (const Bytes& seed : seeds)
        maxSize = std::max(maxSize, seed.size() + seed.size() / 4 + 16);

    std::mt19937 random(20261217);
    for (const Bytes& seed : seeds)
        Run(seed);
    for (long i = 0; i < runs; ++i) {
        if (seeds.empty() || i % 4 == 3)
            Run(RandomInput(maxSize, random));
        else
            Run(Mutate(seeds[random() % seeds.size()], maxSize, random));
    }
    std::printf("%zu seeds and %ld generated inputs ran\n", seeds.size(), runs);
    return 0;
}
