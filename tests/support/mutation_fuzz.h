// A seeded mutation fuzzer for readers of outside input. Each case takes a file of a
// checked-in corpus and applies a few random edits (flip a bit, drop, repeat or insert
// a span, splice in part of another corpus file, put in a byte or a number that tends
// to break readers, or put one in place of a number), then hands the text to the reader under test. The number of cases
// is fixed (FUZZ_CASES multiplies it), so a run is bounded and the same every time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace eng::fuzz {

inline std::vector<std::string> readCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

class Mutator {
public:
    Mutator(const std::vector<std::string>& corpus, uint32_t seed) : corpus_(corpus), random_(seed) {}

    std::string next() {
        std::string text = corpus_[below(corpus_.size())];
        for (size_t edits = 1 + below(4); edits > 0; --edits) edit(text);
        return text;
    }

private:
    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    void edit(std::string& text) {
        static const std::string_view kTokens[] = {
            "\xff", "\xc3", "\xed\xa0\x80", std::string_view("\0", 1), "\n", "\t", "\\", "\"", "#", "-",
            "nan", "inf", "-inf", "1e39", "-1e39", "1e308", "4294967296", "-2147483649", "9223372036854775808",
            "0", "-0", "0.5", "1e-45", "[", "]", "{", "}", ",", ":", "null", "true", "x",
        };
        size_t at = below(text.size() + 1);
        switch (below(7)) {
            case 0:
                if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1u << below(8));
                break;
            case 1: text.erase(at, below(16) + 1); break;
            case 2: text.insert(at, kTokens[below(std::size(kTokens))]); break;
            case 3: {  // repeat a span
                size_t length = std::min(below(64) + 1, text.size() - std::min(at, text.size()));
                text.insert(at, text.substr(at, length));
                break;
            }
            case 4: {  // splice in part of another corpus file
                const std::string& other = corpus_[below(corpus_.size())];
                size_t from = below(other.size() + 1);
                text.insert(at, other.substr(from, below(80) + 1));
                break;
            }
            case 5: {  // replace the next number with an awkward token
                size_t start = text.find_first_of("0123456789", at);
                if (start == std::string::npos) break;
                size_t end = text.find_first_not_of("0123456789.eE+-", start);
                text.replace(start, end == std::string::npos ? std::string::npos : end - start,
                             kTokens[below(std::size(kTokens))]);
                break;
            }
            default: text.resize(at); break;  // cut short
        }
    }

    const std::vector<std::string>& corpus_;
    std::mt19937 random_;
};

// Hands `cases` mutated texts (and every corpus file as it is) to `target`.
inline void run(const std::string& corpusName, int cases, const std::function<void(const std::string&)>& target) {
    std::vector<std::string> corpus = readCorpus(std::filesystem::path(TEST_FIXTURES) / "fuzz" / corpusName);
    ASSERT_FALSE(corpus.empty()) << "no corpus for " << corpusName;
    for (const std::string& text : corpus) target(text);
    if (const char* scale = std::getenv("FUZZ_CASES")) cases *= std::max(1, std::atoi(scale));
    Mutator mutator(corpus, 20261224);
    for (int i = 0; i < cases; ++i) target(mutator.next());
}

}  // namespace eng::fuzz
