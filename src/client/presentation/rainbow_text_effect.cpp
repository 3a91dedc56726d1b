/*
 * Recolours a label's characters on every frame from the clock and each character's index, keeping
 * no colours between frames. Recolour splits the text, CornersOf turns index and time into four
 * blends, and the helpers map a phase to a blend fraction and a fraction to 8-bit channels. The
 * text is read afresh each time, so the label may be rewritten at any point.
 */
#include "client/presentation/rainbow_text_effect.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

struct Rgb {
  float r, g, b;
};

// A triangle wave between 0 and 1 with period 2.
float PingPong(double x) {
  // Reduces x to the range 0 to 2, negative values included because floor rounds down: 2.5 gives
  // 0.5 and -0.5 gives 1.5. The next line folds that about 1, so both end as 0.5. The clamps
  // absorb rounding error.
  const double wrapped = std::clamp(x - std::floor(x / 2) * 2, 0.0, 2.0);
  return static_cast<float>(std::clamp(1 - std::abs(wrapped - 1), 0.0, 1.0));
}

std::uint8_t Channel(float value) {
  // Clamping comes first because a value outside 0 to 255 would wrap when narrowed to 8 bits.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

platform::ui::Rgba8 Blend(Rgb a, Rgb b, float f) {
  return {Channel(a.r + (b.r - a.r) * f), Channel(a.g + (b.g - a.g) * f),
          Channel(a.b + (b.b - a.b) * f), 255};
}

}  // namespace

RainbowTextEffect::RainbowTextEffect(platform::ui::Screen& screen,
                                     AppContext& context,
                                     platform::ui::Label* label)
    : Component(screen), textMesh(label), context_(context) {}

platform::ui::GlyphCorners RainbowTextEffect::CornersOf(std::size_t index,
                                                        double seconds,
                                                        float speed) {
  // Neighbours are 0.2 apart and the wave's period is 2, so the colours repeat every 10
  // characters. At speed 2 a character runs through its cycle in one second.
  const double t = static_cast<double>(index) * 0.2 + seconds * speed;
  constexpr Rgb kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0},
      kYellow{1, 0.92156863f, 0.015686275f}, kCyan{0, 1, 1}, kMagenta{1, 0, 1}, kWhite{1, 1, 1},
      kBlack{0, 0, 0};
  // The offsets of 0.1 keep the corners out of step: at t = 0 the first is pure red while the
  // fourth is already 30 percent of the way from white to black.
  return {{Blend(kRed, kBlue, PingPong(t)), Blend(kGreen, kYellow, PingPong(t + 0.1)),
           Blend(kCyan, kMagenta, PingPong(t + 0.2)), Blend(kWhite, kBlack, PingPong(t + 0.3))}};
}

void RainbowTextEffect::Start() {
  tasks().EveryFrame([this](double) { Recolour(); });
}

void RainbowTextEffect::Recolour() {
  if (textMesh == nullptr)
    return;
  const std::vector<std::string_view> characters = platform::ui::Utf8Characters(textMesh->text());
  // One entry per character, invisible ones included, so that positions in the vector match
  // character indexes; the skipped ones keep their value-initialised entry.
  std::vector<platform::ui::GlyphCorners> colours(characters.size());
  const double seconds = context_.clock.UptimeSeconds();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (platform::ui::IsVisibleCharacter(characters[i]))
      colours[i] = CornersOf(i, seconds, speed);
  }
  textMesh->SetGlyphColors(std::move(colours));
}

}  // namespace client
