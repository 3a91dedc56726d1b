// Fuzz target of the form decoder: any body either decodes into fields that are all
// valid UTF-8 and read back through the typed getters without fault, or is refused.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/core/form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  server::Result<server::Form> form = server::Form::Decode(body);
  if (!form.ok()) return 0;
  for (const char* name : {"a", "amount", "page", "verToken", "SelectBtn"}) {
    server::Result<std::string> text = form->OptionalText(name, server::kMaxBodyBytes);
    if (text.ok() && !server::IsValidUtf8(*text)) std::abort();
    (void)form->Integer(name, 0, 1000);
    (void)form->Money(name);
  }
  return 0;
}
