#include "desktop/qt_renderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "desktop/label_view.h"
#include "desktop/node_frame.h"
#include "desktop/picture_view.h"
#include "desktop/rich_text.h"
#include "desktop/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace desktop {

namespace {

using platform::ui::Arrangement;
using platform::ui::ContentType;
using platform::ui::Node;
using platform::ui::NodeKind;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

bool IsLeaf(NodeKind kind) {
  return kind == NodeKind::kLabel || kind == NodeKind::kTextField ||
         kind == NodeKind::kDropdown || kind == NodeKind::kImage;
}

bool InsideButton(const Node& node) {
  for (const Node* up = node.parent(); up != nullptr; up = up->parent()) {
    if (up->kind() == NodeKind::kButton) return true;
  }
  return false;
}

const char* ValidatorPattern(ContentType type) {
  switch (type) {
    case ContentType::kIntegerNumber:
      return "[0-9]*";
    case ContentType::kDecimalNumber:
      return "[0-9]*\\.?[0-9]*";
    case ContentType::kPhoneNumber:
      return "[0-9+*#]*";
    case ContentType::kStandard:
    case ContentType::kPassword:
      return nullptr;
  }
  return nullptr;
}

// A scroll area whose content is exactly as wide as the area when it scrolls vertically,
// so a list never spills out sideways: its rows wrap and squeeze instead.
class ColumnScrollArea : public QScrollArea {
 public:
  ColumnScrollArea(QWidget* parent, bool vertical) : QScrollArea(parent), vertical_(vertical) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (vertical_ && widget() != nullptr) widget()->setFixedWidth(viewport()->width());
  }

 private:
  bool vertical_;
};

void SetStyleClass(QWidget& widget, const QString& style_class) {
  if (widget.property("styleClass").toString() == style_class) return;
  widget.setProperty("styleClass", style_class);
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
}

}  // namespace

QtRenderer::QtRenderer(QWidget& viewport) : viewport_(viewport) {
  auto* layout = new QVBoxLayout(&viewport_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

QtRenderer::~QtRenderer() { Clear(); }

void QtRenderer::Clear() {
  entries_.clear();
  delete root_widget_;
  root_widget_ = nullptr;
  root_ = nullptr;
  root_id_ = 0;
}

void QtRenderer::Render(Node* root) {
  if (root == nullptr) {
    Clear();
    return;
  }
  if (root->id() != root_id_) {
    Clear();
    root_ = root;
    root_id_ = root->id();
    root_widget_ = Create(*root, &viewport_);
    viewport_.layout()->addWidget(root_widget_);
    synced_revision_ = Node::LatestRevision();
    return;
  }
  if (!root->ChangedSince(synced_revision_)) return;
  const std::uint64_t target = Node::LatestRevision();
  Sync(*root, false);
  synced_revision_ = target;
}

QWidget* QtRenderer::WidgetFor(const Node& node) const {
  auto it = entries_.find(node.id());
  return it == entries_.end() ? nullptr : it->second.widget;
}

void QtRenderer::FlushLayout() {
  // Each pass may queue the next level's request; the tree is only so deep.
  for (int pass = 0; pass < 32; ++pass) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = viewport_.layout()) layout->activate();
  }
}

QImage QtRenderer::Grab() {
  FlushLayout();
  return viewport_.grab().toImage();
}

template <typename Input>
void QtRenderer::Forward(std::uint64_t id, Input&& input) {
  if (applying_) return;
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  input(*it->second.node);
  // The model may refuse or filter the input (a digits-only field, a group toggle):
  // showing its state at once puts the widget back in line with it.
  Render(root_);
}

QWidget* QtRenderer::Create(Node& node, QWidget* parent) {
  const std::uint64_t id = node.id();
  Entry entry;
  entry.node = &node;
  switch (node.kind()) {
    case NodeKind::kLabel: {
      auto* label = new LabelView(parent);
      label->setWordWrap(node.layout().style_class != "marquee");
      entry.widget = label;
      break;
    }
    case NodeKind::kTextField: {
      auto* field = new QLineEdit(parent);
      QObject::connect(field, &QLineEdit::textEdited, field, [this, id](const QString& text) {
        Forward(id, [&text](Node& n) {
          static_cast<platform::ui::TextField&>(n).UserSet(text.toStdString());
        });
      });
      entry.widget = field;
      break;
    }
    case NodeKind::kDropdown: {
      auto* box = new QComboBox(parent);
      QObject::connect(box, &QComboBox::activated, box, [this, id](int index) {
        Forward(id, [index](Node& n) { static_cast<platform::ui::Dropdown&>(n).UserSelect(index); });
      });
      entry.widget = box;
      break;
    }
    case NodeKind::kImage:
      entry.widget = new PictureView(parent);
      break;
    case NodeKind::kScrollView: {
      const bool vertical =
          static_cast<platform::ui::ScrollView&>(node).axis() == platform::ui::ScrollAxis::kVertical;
      auto* area = new ColumnScrollArea(parent, vertical);
      area->setWidgetResizable(true);
      area->setFrameShape(QFrame::NoFrame);
      auto* content = new NodeFrame(area);
      content->SetArrangement(vertical ? Arrangement::kColumn : Arrangement::kRow, 1);
      area->setWidget(content);
      area->setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
      // Only a person's scrolling is reported: the bars also move when the content's
      // size changes, which is no scroll of the user's.
      auto report = [this, id, area](int) {
        if (!area->property("userScroll").toBool()) return;
        area->setProperty("userScroll", false);
        const QScrollBar* h = area->horizontalScrollBar();
        const QScrollBar* v = area->verticalScrollBar();
        const double x = h->maximum() > 0 ? double(h->value()) / h->maximum() : 0;
        const double y = v->maximum() > 0 ? 1 - double(v->value()) / v->maximum() : 1;
        Forward(id, [x, y](Node& n) { static_cast<platform::ui::ScrollView&>(n).UserScroll(x, y); });
      };
      auto user_action = [area](int) { area->setProperty("userScroll", true); };
      for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        QObject::connect(bar, &QAbstractSlider::actionTriggered, area, user_action);
        QObject::connect(bar, &QScrollBar::valueChanged, area, report);
      }
      entry.widget = area;
      entry.child_host = content;
      break;
    }
    case NodeKind::kToggle: {
      auto* frame = new NodeFrame(parent);
      frame->SetArrangement(Arrangement::kRow, 1);
      auto* check = new QCheckBox(frame);
      check->setObjectName("ToggleIndicator");
      QObject::connect(check, &QCheckBox::clicked, check, [this, id](bool on) {
        Forward(id, [on](Node& n) { static_cast<platform::ui::Toggle&>(n).UserToggle(on); });
      });
      frame->SetTapHandler([this, id] {
        Forward(id, [](Node& n) {
          auto& toggle = static_cast<platform::ui::Toggle&>(n);
          toggle.UserToggle(!toggle.is_on());
        });
      });
      entry.widget = frame;
      break;
    }
    case NodeKind::kButton: {
      auto* frame = new NodeFrame(parent);
      frame->setCursor(Qt::PointingHandCursor);
      frame->SetTapHandler([this, id] {
        Forward(id, [](Node& n) { static_cast<platform::ui::Button&>(n).Press(); });
      });
      entry.widget = frame;
      break;
    }
    case NodeKind::kScreen:
    case NodeKind::kPanel:
    case NodeKind::kListContainer:
      entry.widget = new NodeFrame(parent);
      break;
  }
  entry.widget->setObjectName(ToQt(node.name()));
  if (InsideButton(node)) entry.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (entry.child_host == nullptr && !IsLeaf(node.kind())) entry.child_host = entry.widget;
  Entry& stored = entries_[id] = std::move(entry);
  UpdateOwn(stored);
  if (node.active()) {
    SyncChildren(stored);
  } else {
    stored.children_stale = true;
  }
  return stored.widget;
}

void QtRenderer::Sync(Node& node, bool every_child) {
  auto it = entries_.find(node.id());
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  const bool changed = node.revision() > entry.revision;
  if (changed) UpdateOwn(entry);
  if (IsLeaf(node.kind())) return;
  if (!node.active()) {
    // Nothing below a hidden node is visible; catch up when it is shown again.
    entry.children_stale = true;
    return;
  }
  if (entry.children_stale) {
    entry.children_stale = false;
    every_child = true;
  }
  if (changed || every_child) SyncChildren(entry);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    if (every_child || child->ChangedSince(synced_revision_)) Sync(*child, every_child);
  }
}

void QtRenderer::UpdateOwn(Entry& entry) {
  Node& node = *entry.node;
  QWidget& widget = *entry.widget;
  applying_ = true;
  ++widget_updates_;
  entry.revision = node.revision();
  const platform::ui::LayoutHints& hints = node.layout();
  SetStyleClass(widget, ToQt(hints.style_class));
  if (hints.preferred_width > 0) widget.setFixedWidth(hints.preferred_width);
  if (hints.preferred_height > 0) widget.setFixedHeight(hints.preferred_height);
  const QPointF offset(node.offset().x, node.offset().y);
  if (widget.property(kOffsetProperty).toPointF() != offset) {
    widget.setProperty(kOffsetProperty, offset);
    if (auto* parent_frame = dynamic_cast<NodeFrame*>(widget.parentWidget())) {
      parent_frame->Relayout();
    }
  }
  if (auto* selectable = dynamic_cast<platform::ui::Selectable*>(&node)) {
    widget.setEnabled(selectable->interactive());
  }
  if (auto* frame = dynamic_cast<NodeFrame*>(entry.child_host)) {
    if (node.kind() != NodeKind::kToggle && node.kind() != NodeKind::kScrollView) {
      frame->SetArrangement(hints.arrangement, hints.grid_columns);
    }
  }

  switch (node.kind()) {
    case NodeKind::kLabel: {
      auto& label = static_cast<platform::ui::Label&>(node);
      auto& view = static_cast<QLabel&>(widget);
      const std::string html = MarkupToHtml(label.text());
      // Qt's rich text is costly to build: only text with markup takes that path.
      const bool rich = label.rich_text() && html != PlainToHtml(label.text());
      view.setTextFormat(rich ? Qt::RichText : Qt::PlainText);
      const QString text = ToQt(rich ? html : label.text());
      if (view.text() != text) view.setText(text);
      // The default white leaves the colour to the theme's class; any other colour the
      // model sets wins over it (a widget's own style sheet beats the app's).
      const platform::ui::Color c = label.color();
      const QString sheet =
          c == platform::ui::kWhite
              ? QString()
              : QString("color: rgba(%1,%2,%3,%4);")
                    .arg(std::lround(c.r * 255))
                    .arg(std::lround(c.g * 255))
                    .arg(std::lround(c.b * 255))
                    .arg(std::lround(c.a * 255));
      if (view.styleSheet() != sheet) view.setStyleSheet(sheet);
      static_cast<LabelView&>(view).ApplyEffects(label);
      break;
    }
    case NodeKind::kTextField: {
      auto& field = static_cast<platform::ui::TextField&>(node);
      auto& edit = static_cast<QLineEdit&>(widget);
      const QString text = ToQt(field.text());
      if (edit.text() != text) edit.setText(text);
      edit.setEchoMode(field.masked() ? QLineEdit::Password : QLineEdit::Normal);
      edit.setMaxLength(field.character_limit() > 0 ? field.character_limit() : 32767);
      const char* pattern = ValidatorPattern(field.content_type());
      if (pattern == nullptr) {
        edit.setValidator(nullptr);
      } else if (edit.validator() == nullptr) {
        edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &edit));
      }
      if (field.focus_request() > entry.focus_request) {
        entry.focus_request = field.focus_request();
        edit.setFocus(Qt::OtherFocusReason);
      }
      break;
    }
    case NodeKind::kToggle: {
      auto* check = widget.findChild<QCheckBox*>("ToggleIndicator", Qt::FindDirectChildrenOnly);
      check->setChecked(static_cast<platform::ui::Toggle&>(node).is_on());
      break;
    }
    case NodeKind::kDropdown: {
      auto& dropdown = static_cast<platform::ui::Dropdown&>(node);
      auto& box = static_cast<QComboBox&>(widget);
      QStringList options;
      for (const std::string& option : dropdown.options()) options << ToQt(option);
      QStringList shown;
      for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
      if (shown != options) {
        box.clear();
        box.addItems(options);
      }
      box.setCurrentIndex(dropdown.value());
      break;
    }
    case NodeKind::kImage: {
      auto& image = static_cast<platform::ui::Image&>(node);
      static_cast<PictureView&>(widget).SetContent(image.picture(), image.color(), image.rotation());
      break;
    }
    case NodeKind::kScrollView: {
      auto& scroll = static_cast<platform::ui::ScrollView&>(node);
      auto& area = static_cast<QScrollArea&>(widget);
      if (entry.child_host->layout()) entry.child_host->layout()->activate();
      QScrollBar* h = area.horizontalScrollBar();
      QScrollBar* v = area.verticalScrollBar();
      h->setValue(static_cast<int>(std::lround(scroll.position().x * h->maximum())));
      v->setValue(static_cast<int>(std::lround((1 - scroll.position().y) * v->maximum())));
      break;
    }
    case NodeKind::kScreen:
    case NodeKind::kPanel:
    case NodeKind::kButton:
    case NodeKind::kListContainer:
      break;
  }
  widget.setHidden(!node.active());
  applying_ = false;
}

void QtRenderer::SyncChildren(Entry& entry) {
  if (entry.child_host == nullptr) return;
  Node& node = *entry.node;
  std::vector<std::uint64_t> ids;
  ids.reserve(node.ChildCount());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) ids.push_back(node.Child(i)->id());
  if (ids == entry.children) return;
  for (std::uint64_t old_id : entry.children) {
    if (std::find(ids.begin(), ids.end(), old_id) == ids.end()) Forget(old_id);
  }
  // `entry` stays valid while children are created: map references survive insertion.
  std::vector<QWidget*> widgets;
  if (node.kind() == NodeKind::kToggle) {
    widgets.push_back(entry.widget->findChild<QCheckBox*>("ToggleIndicator"));
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    auto it = entries_.find(child.id());
    widgets.push_back(it != entries_.end() ? it->second.widget : Create(child, entry.child_host));
  }
  entry.children = std::move(ids);
  static_cast<NodeFrame*>(entry.child_host)->SetChildren(widgets);
}

void QtRenderer::Forget(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  const std::vector<std::uint64_t> children = std::move(it->second.children);
  QWidget* widget = it->second.widget;
  entries_.erase(it);
  for (std::uint64_t child : children) Forget(child);
  // Deferred: the widget may be the one whose input handler is running right now.
  widget->hide();
  widget->deleteLater();
}

}  // namespace desktop
