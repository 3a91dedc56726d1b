#include "tests/e2e/desktop/layout_audit.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace desktop {

namespace {

using platform::ui::Node;
using platform::ui::NodeKind;

constexpr int kMinimumTarget = 44;

bool IsControl(NodeKind kind) {
  return kind == NodeKind::kButton || kind == NodeKind::kToggle || kind == NodeKind::kTextField ||
         kind == NodeKind::kDropdown;
}

// The part of `widget` that its ancestors and the window leave visible, in window
// coordinates.
QRect VisiblePart(const QWidget& widget, QWidget& viewport) {
  QRect visible(widget.mapTo(&viewport, QPoint(0, 0)), widget.size());
  for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &viewport;
       up = up->parentWidget()) {
    visible &= QRect(up->mapTo(&viewport, QPoint(0, 0)), up->size());
  }
  return visible & viewport.rect();
}

// Whether the part of the window under `point` belongs to `widget`: the widget itself,
// one of its children, or (for a widget that lets clicks through, such as a caption)
// the control that holds it.
bool OwnsPoint(const QWidget& widget, QWidget& viewport, QPoint point) {
  QWidget* hit = viewport.childAt(point);
  if (hit == nullptr)
    return false;
  if (hit == &widget || widget.isAncestorOf(hit))
    return true;
  return widget.testAttribute(Qt::WA_TransparentForMouseEvents) && hit->isAncestorOf(&widget);
}

// Whether something clipped `widget` inside a scroll area, where rows leaving the
// visible part is the point of scrolling.
bool InsideScrollArea(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (qobject_cast<const QScrollArea*>(up) != nullptr)
      return true;
  }
  return false;
}

// Whether the label's wrapping leaves a line with no letter or digit on it, the way
// "( SP DP TP MOTOR )" leaves its ")" alone on a line of its own.
bool WrapsPunctuationAlone(const QLabel& label) {
  const QString text = label.text();
  QTextLayout layout(text, label.font());
  layout.beginLayout();
  bool alone = false;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
    if (line.lineNumber() > 0 && !part.isEmpty() &&
        std::none_of(part.begin(), part.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
      alone = true;
    }
  }
  layout.endLayout();
  return alone;
}

double Channel(double c) {
  c /= 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QColor c) {
  return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

// The colour most pixels of `area` have: what the text is drawn on.
QColor BackgroundOf(const QImage& image, QRect area) {
  std::map<QRgb, int> counts;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  if (counts.empty())
    return Qt::black;
  return QColor::fromRgb(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
}

QColor Over(QColor top, QColor below) {
  const double a = top.alphaF();
  return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a),
                          top.greenF() * a + below.greenF() * (1 - a),
                          top.blueF() * a + below.blueF() * (1 - a));
}

// 18 pt, or 14 pt bold, in pixels at 96 dpi.
bool IsLargeText(const QFont& font) {
  const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
  return px >= 24 || (font.bold() && px >= 18.66);
}

std::string Describe(QRect r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
         std::to_string(r.x()) + "," + std::to_string(r.y());
}

struct Shown {
  const Node* node;
  QWidget* widget;
  QRect visible;
};

class Auditor {
 public:
  Auditor(const QtRenderer& renderer, QWidget& viewport, LayoutFigures& figures)
      : renderer_(renderer),
        viewport_(viewport),
        figures_(figures),
        image_(viewport.grab().toImage()) {}

  void Visit(Node& node) {
    if (!node.active())
      return;
    if (QWidget* widget = renderer_.WidgetFor(node); widget != nullptr && widget->isVisible()) {
      const QRect visible = VisiblePart(*widget, viewport_);
      if (!visible.isEmpty() && OwnedPoints(*widget, visible) > 0) {
        if (node.kind() == NodeKind::kLabel)
          CheckLabel(node, static_cast<QLabel&>(*widget), visible);
        if (IsControl(node.kind()))
          CheckControl(node, *widget, visible);
        if (node.kind() == NodeKind::kScrollView)
          CheckScrollArea(node, *widget, visible);
      }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
      Visit(*node.Child(i));
  }

  std::vector<LayoutFinding> Finish() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      for (std::size_t j = i + 1; j < controls_.size(); ++j) {
        const Shown& a = controls_[i];
        const Shown& b = controls_[j];
        if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
          continue;
        const QRect both = a.visible & b.visible;
        if (both.width() > 1 && both.height() > 1) {
          Add(kOverlap, *a.node, "overlaps " + b.node->name() + " over " + Describe(both));
        }
      }
    }
    return std::move(findings_);
  }

 private:
  // How many of the centre and the four corners (2 px inside) of `visible` show `widget`.
  static constexpr int kSamplePoints = 5;
  int OwnedPoints(const QWidget& widget, QRect visible) const {
    const QRect inner = visible.adjusted(2, 2, -2, -2);
    if (!inner.isValid())
      return OwnsPoint(widget, viewport_, visible.center()) ? kSamplePoints : 0;
    int owned = 0;
    for (QPoint at : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                      inner.bottomRight()}) {
      owned += OwnsPoint(widget, viewport_, at) ? 1 : 0;
    }
    return owned;
  }

  void Add(const char* rule, const Node& node, std::string detail) {
    findings_.push_back({rule, node.name(), std::move(detail)});
  }

  void CheckLabel(const Node& node, QLabel& label, QRect visible) {
    if (label.text().isEmpty())
      return;
    ++figures_.labels;
    const QRect whole(label.mapTo(&viewport_, QPoint(0, 0)), label.size());
    if (visible != whole && !InsideScrollArea(label)) {
      Add(kClippedText, node,
          "only " + Describe(visible) + " of " + Describe(whole) + " is inside its parents");
    }
    const QSize needed = label.wordWrap() ? QSize(label.minimumSizeHint().width(),
                                                  label.heightForWidth(label.width()))
                                          : label.sizeHint();
    if (needed.width() > label.width() + 1 || needed.height() > label.height() + 1) {
      Add(kClippedText, node,
          "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
              ", has " + std::to_string(label.width()) + "x" + std::to_string(label.height()));
    }
    if (label.wordWrap() && label.textFormat() != Qt::RichText && WrapsPunctuationAlone(label)) {
      Add(kClippedText, node, "wraps a line of punctuation only, such as a lone \")\"");
    }
    // A widget drawn over part of the text leaves fragments of it showing.
    if (OwnedPoints(label, visible) < kSamplePoints) {
      Add(kClippedText, node, "partly covered by another widget");
    }
    // The text of a disabled control needs no contrast (WCAG 1.4.3 exempts it).
    if (!label.isEnabled())
      return;
    label.ensurePolished();
    // The text sits inside the label's border and padding: where a list's edge leaves
    // only the border in view, no text shows to be read.
    const QRect text_area = QRect(label.mapTo(&viewport_, label.contentsRect().topLeft()),
                                  label.contentsRect().size()) &
                            visible;
    if (text_area.isEmpty())
      return;
    const QColor background = BackgroundOf(image_, text_area);
    const QColor text = Over(label.palette().color(label.foregroundRole()), background);
    const double ratio = ContrastRatio(text, background);
    const double needed_ratio = IsLargeText(label.font()) ? 3.0 : 4.5;
    if (ratio < needed_ratio) {
      char figure[16];
      std::snprintf(figure, sizeof figure, "%.2f", ratio);
      Add(kContrast, node,
          std::string(figure) + ":1 for " + text.name().toStdString() + " on " +
              background.name().toStdString());
    }
  }

  // A list running off the window hides its last rows where no scrolling reaches them.
  void CheckScrollArea(const Node& node, const QWidget& area, QRect visible) {
    const QRect whole(area.mapTo(&viewport_, QPoint(0, 0)), area.size());
    if (visible != whole && !InsideScrollArea(area)) {
      Add(kClippedText, node,
          "only " + Describe(visible) + " of the list's " + Describe(whole) +
              " is inside the window");
    }
  }

  void CheckControl(const Node& node, QWidget& widget, QRect visible) {
    ++figures_.targets;
    controls_.push_back({&node, &widget, visible});
    if (widget.width() < kMinimumTarget || widget.height() < kMinimumTarget) {
      Add(kTouchTarget, node,
          std::to_string(widget.width()) + "x" + std::to_string(widget.height()) + " px");
    }
    // A control cut by the window or a panel that does not scroll can be reached only in
    // part, or not at all once the cut passes its middle.
    const QRect whole(widget.mapTo(&viewport_, QPoint(0, 0)), widget.size());
    if (visible != whole && !InsideScrollArea(widget)) {
      Add(kTouchTarget, node,
          "only " + Describe(visible) + " of " + Describe(whole) + " is inside its parents");
    }
  }

  const QtRenderer& renderer_;
  QWidget& viewport_;
  LayoutFigures& figures_;
  QImage image_;
  std::vector<Shown> controls_;
  std::vector<LayoutFinding> findings_;
};

}  // namespace

double ContrastRatio(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<LayoutFinding> AuditLayout(Node& root,
                                       const QtRenderer& renderer,
                                       QWidget& viewport,
                                       LayoutFigures& figures) {
  Auditor auditor(renderer, viewport, figures);
  auditor.Visit(root);
  return auditor.Finish();
}

}  // namespace desktop
