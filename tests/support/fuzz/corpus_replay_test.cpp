// Replays every saved input of a fuzz target's corpus through its entry point, which
// aborts on a broken invariant. Built once per target by matka_fuzz_target(), with the
// corpus folder compiled in, so g++ builds run the corpus even without libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(FuzzCorpusTest, ReplaysEverySavedInput) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MATKA_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

}  // namespace
