// An RGBA colour with channels from 0 to 1, as labels and images carry it.
//
//   label.SetColor(Color{1, 0, 0, 1});
//   if (image.color() == kWhite) ...
//
// Threads: a plain value; any thread.
#pragma once

namespace platform::ui {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace platform::ui
