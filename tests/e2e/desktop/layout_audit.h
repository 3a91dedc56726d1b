// Checks a drawn screen the way a careful reviewer looks at a screenshot: no shown text
// cut off (by its own box, a parent, the window edge or a widget drawn over part of it),
// no two shown controls on top of each other, text contrast at WCAG 2.1 AA (4.5:1, 3:1
// for large text) against the pixels behind it, and touch targets of at least 44 x 44.
//
//   LayoutFigures figures;
//   for (const LayoutFinding& f : AuditLayout(*root, renderer, viewport, figures)) ...
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "desktop/qt_renderer.h"
#include "platform/ui/node.h"

namespace desktop {

inline constexpr char kClippedText[] = "clipped-text";
inline constexpr char kOverlap[] = "overlap";
inline constexpr char kContrast[] = "contrast";
inline constexpr char kTouchTarget[] = "touch-target";

struct LayoutFinding {
  std::string rule;  // one of the four above
  std::string node;  // the node's name
  std::string detail;
};

// What was looked at: shown labels with text, and shown controls.
struct LayoutFigures {
  int labels = 0;
  int targets = 0;
};

std::vector<LayoutFinding> AuditLayout(platform::ui::Node& root,
                                       const QtRenderer& renderer,
                                       QWidget& viewport,
                                       LayoutFigures& figures);

// The WCAG 2.1 contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(QColor a, QColor b);

}  // namespace desktop
