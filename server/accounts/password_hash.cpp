#include "server/accounts/password_hash.h"

#include <sodium.h>

#include <array>
#include <semaphore>

namespace server {
namespace {

// Each hash or check takes 64 MiB for a moment; a burst of sign-ins on every worker at
// once would take gigabytes, so only a few run at a time and the rest wait their turn.
constexpr std::ptrdiff_t kConcurrentHashes = 4;

class HashSlot {
 public:
  HashSlot() { Slots().acquire(); }
  ~HashSlot() { Slots().release(); }

 private:
  static std::counting_semaphore<kConcurrentHashes>& Slots() {
    static std::counting_semaphore<kConcurrentHashes> slots(kConcurrentHashes);
    return slots;
  }
};

}  // namespace

Result<std::string> HashPassword(std::string_view password) {
  if (sodium_init() < 0) return Error{"Server is busy, please try again", "sodium_init"};
  HashSlot slot;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return Error{"Server is busy, please try again", "crypto_pwhash_str out of memory"};
  }
  return std::string(out);
}

namespace {

// A hash of a random password, made once, to check against when there is no real hash.
const std::string& StandInHash() {
  static const std::string hash = [] {
    if (sodium_init() < 0) return std::string();
    unsigned char random[16];
    randombytes_buf(random, sizeof random);
    Result<std::string> made =
        HashPassword(std::string_view(reinterpret_cast<const char*>(random), sizeof random));
    return made.ok() ? *made : std::string();
  }();
  return hash;
}

}  // namespace

bool VerifyPassword(std::string_view hash, std::string_view password) {
  // Without a usable hash (unknown number, no password set) the check still costs a full
  // hash, so the reply's timing does not tell which numbers are registered.
  const bool usable = !hash.empty() && hash.size() < crypto_pwhash_STRBYTES;
  std::string terminated(usable ? hash : std::string_view(StandInHash()));
  if (terminated.empty()) return false;
  HashSlot slot;
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0 &&
         usable;
}

std::string DigestSecret(std::string_view secret, std::string_view salt) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, digest.size());
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(salt.data()),
                            salt.size());
  const unsigned char separator = 0;
  crypto_generichash_update(&state, &separator, 1);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(secret.data()),
                            secret.size());
  crypto_generichash_final(&state, digest.data(), digest.size());
  std::string hex(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  hex.pop_back();
  return hex;
}

}  // namespace server
