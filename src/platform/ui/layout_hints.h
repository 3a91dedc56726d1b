// How a node would like its children arranged and itself sized. Plain data for the
// renderer: the model never measures or draws.
//
//   LayoutHints hints{.arrangement = Arrangement::kGrid, .grid_columns = 4};
//   container.SetLayout(hints);
//
// Threads: a plain value; any thread.
#pragma once

#include <string>

namespace platform::ui {

enum class Arrangement {
  kColumn,   // children top to bottom
  kRow,      // children left to right
  kGrid,     // children in rows of `grid_columns`
  kOverlay,  // children stacked on top of each other, later ones above
};

struct LayoutHints {
  Arrangement arrangement = Arrangement::kColumn;
  int grid_columns = 1;
  // Preferred size in screen units; 0 leaves the size to the renderer.
  int preferred_width = 0;
  int preferred_height = 0;
  // A style class the renderer maps to its look ("banner", "primary-button"); empty
  // means the kind's default look.
  std::string style_class;

  friend bool operator==(const LayoutHints&, const LayoutHints&) = default;
};

}  // namespace platform::ui
