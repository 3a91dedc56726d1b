// The app's dark look: one style sheet keyed by the model's style classes (a widget
// carries its class in the "styleClass" property), the fonts (Noto Sans with its
// Devanagari face, so Hindi text shapes), and where an overlay places each class.
//
// The renderer's widgets declare "styleClass" as a property of their own class: the
// style sheet reads it for every widget it styles and for each of its ancestors, and a
// declared property of the class itself is found at once, where a dynamic one is looked
// for only after all of Qt's own.
//
//   ApplyTheme(app);
//   widget->setProperty("styleClass", "banner");
//
// Threads: UI thread only.
#pragma once

#include <QString>

class QApplication;

namespace desktop {

inline constexpr int kPhoneWidth = 412;
inline constexpr int kPhoneHeight = 860;

void ApplyTheme(QApplication& app);

// Where a child of an overlay goes.
enum class OverlayAnchor {
  kFill,        // the whole area
  kTop,         // full width, its own height, at the top (the message banner)
  kBottom,      // full width, its own height, at the bottom (the message lines)
  kLeft,        // full height, its own width, at the left (the side panel)
  kNaturalLeft  // its own size, at the left, centred vertically (a scrolling line)
};

OverlayAnchor AnchorFor(const QString& style_class);

// How a container of a style class lines up its children: centred both ways (buttons,
// covers, the loading panel), or from the start.
enum class ChildAlignment { kStart, kCentred };
ChildAlignment AlignmentFor(const QString& style_class);

// Whether a container of a style class takes all the height its column has left (the
// Lobby's panel stack) instead of its own.
bool FillsRemainingSpace(const QString& style_class);

// Whether a container of a style class covers all of its area with one opaque colour and
// no border (the news line's strip), so what moves inside it repaints nothing beneath it.
bool HasOpaqueBackground(const QString& style_class);

// Whether a scroll view of a style class scrolls without showing bars (the image strip,
// which moves by itself and would give a bar most of its height).
bool HidesScrollBars(const QString& style_class);

}  // namespace desktop
