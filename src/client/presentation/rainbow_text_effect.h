// A title whose characters cycle through colours: each frame every visible character's
// four glyph corners get a colour from a triangle wave over its index and the time since
// the app started, so the colours flow along the text. Spaces get none but keep their
// place in the index.
//
//   screen.Attach<RainbowTextEffect>(context, login.LoadingTitle);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>

#include "client/foundation/app_context.h"
#include "platform/ui/component.h"
#include "platform/ui/label.h"

namespace client {

class RainbowTextEffect : public platform::ui::Component {
 public:
  RainbowTextEffect(platform::ui::Screen& screen, AppContext& context, platform::ui::Label* label);

  // The corners of character `index` at `seconds` since the app started.
  static platform::ui::GlyphCorners CornersOf(std::size_t index, double seconds, float speed);

  void Start() override;

  platform::ui::Label* textMesh;
  float speed = 2;

 private:
  void Recolour();

  AppContext& context_;
};

}  // namespace client
