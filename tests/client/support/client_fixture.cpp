/*
 * Wires the fixture's services into one context and moves the wall clock and the frame loop
 * forward by the same steps.
 */
#include "tests/client/support/client_fixture.h"

#include <algorithm>

#include "platform/runtime/date_time.h"

namespace client {

ClientFixture::ClientFixture()
    : clock(*platform::ParseIso8601("2026-05-01T10:00:00.0000000+05:30")),
      prefs(dir.FilePath("prefs.json")),
      context{loop, clock, prefs, screens, ServiceUrls{"http://127.0.0.1:1/api/",
                                                       "http://127.0.0.1:1/images/",
                                                       "https://wa.me/"},
              state} {}

void ClientFixture::Advance(double seconds, double step) {
  double left = seconds;
  // Repeated subtraction of 0.1 leaves a rounding residue, and the tolerance keeps it from running
  // an extra tiny frame.
  while (left > 1e-9) {
    const double dt = std::min(step, left);
    clock.Advance(dt);
    loop.Tick(dt);
    left -= dt;
  }
}

}  // namespace client
