/*
 * Slides a label to the left on each frame and wraps it round, working from widths that were
 * measured earlier. Start measures them and registers Step, which does not measure again. A change
 * of text or of the parent's size therefore has to be followed by UpdateTextWidth, as ChangeText
 * does.
 */
#include "client/presentation/marquee_text.h"

#include <utility>

#include "platform/ui/text_measure.h"

namespace client {

MarqueeText::MarqueeText(platform::ui::Screen& screen,
                         AppContext& context,
                         platform::ui::Label* label)
    : Component(screen), marqueeText(label), context_(context) {}

void MarqueeText::Start() {
  if (marqueeText == nullptr)
    return;
  textRect = marqueeText;
  parentRect = marqueeText->parent();
  UpdateTextWidth();
  tasks().EveryFrame([this](double dt) { Step(dt); });
}

void MarqueeText::UpdateTextWidth() {
  const platform::ui::TextMeasure* measure = context_.state.text_measure;
  if (marqueeText == nullptr || measure == nullptr)
    return;
  marqueeText->SetOverflow(platform::ui::TextOverflow::kOverflow);
  textWidth = measure->PreferredWidth(*marqueeText);
  parentWidth = parentRect != nullptr ? measure->Width(*parentRect) : 0;
}

// Call it after Start: `parentRect` is null until then, so the parent's width would count as 0.
void MarqueeText::ChangeText(std::string newText) {
  if (marqueeText == nullptr)
    return;
  marqueeText->SetText(std::move(newText));
  UpdateTextWidth();
  marqueeText->SetOffset({parentWidth, marqueeText->offset().y});
}

void MarqueeText::Step(double dt) {
  platform::ui::Vec2 place = marqueeText->offset();
  place.x -= speed * dt;
  // `place.x + textWidth` is the text's right end. With a text of 300 in a parent of 800, x runs
  // down past -300 and then jumps to 800.
  if (place.x + textWidth < 0)
    place.x = parentWidth;
  marqueeText->SetOffset(place);
}

}  // namespace client
