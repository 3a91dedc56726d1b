// Runs a fuzz target without libFuzzer: over the files named on the command line, or
// over a fixed number of generated bodies built from form-like pieces.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    Run(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  if (argc > 1) return 0;
  const std::vector<std::string> pieces = {"a",   "=",   "&",   "%",  "%2",  "%41", "%FF", "%C3%A9",
                                           "%00", "+",   "amount", "page", "12.5", "-1", "\xC3",
                                           "\xE2\x82\xAC", "verToken", "%ED%A0%80", "9", ""};
  std::mt19937 random(12345);
  for (int round = 0; round < 200000; ++round) {
    std::string input;
    size_t count = random() % 12;
    for (size_t i = 0; i < count; ++i) input += pieces[random() % pieces.size()];
    if (random() % 8 == 0) input += static_cast<char>(random() % 256);
    Run(input);
  }
  return 0;
}
