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
#include <functional>
#include <unordered_set>

#include "desktop/label_view.h"
#include "desktop/node_frame.h"
#include "desktop/picture_view.h"
#include "desktop/rich_text.h"
#include "desktop/styled_controls.h"
#include "desktop/text_label.h"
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

// Counts the layout requests and queued calls delivered while it filters the
// application's events.
class DeliveryCounter : public QObject {
 public:
  int delivered = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::MetaCall) ++delivered;
    return false;
  }
};

// A vertical area never scrolls sideways, so a list never spills out of it; a class that
// hides the bars scrolls only as the model moves it.
void SetScrollBarPolicies(QScrollArea& area, bool vertical, const QString& style_class) {
  const Qt::ScrollBarPolicy bar =
      HidesScrollBars(style_class) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  area.setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : bar);
  area.setVerticalScrollBarPolicy(bar);
}

// The style sheet picks a widget's look by this property; a widget not polished yet
// takes it when it is first shown.
void SetStyleClass(QWidget& widget, const QString& style_class) {
  widget.setProperty("styleClass", style_class);
  if (!widget.testAttribute(Qt::WA_WState_Polished)) return;
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
}

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
  // The 64-bit finaliser of MurmurHash3 over the running value.
  std::uint64_t h = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

// What a widget is made for: the node's kind and name, and a scroll view's axis.
std::uint64_t OwnShape(const Node& node) {
  std::uint64_t shape = Mix(static_cast<std::uint64_t>(node.kind()), std::hash<std::string>()(node.name()));
  if (node.kind() == NodeKind::kScrollView) {
    shape = Mix(shape, static_cast<std::uint64_t>(static_cast<const platform::ui::ScrollView&>(node).axis()));
  }
  return shape;
}

// The height a row of unknown kind is taken to have until one is measured: a touch target.
constexpr int kUnknownRowHeight = 44;

// Whether a person can scroll `node` up and down: a vertical scroll view, or a
// horizontal one that shows its bars (a table wider and taller than its area).
bool ScrollsVertically(const Node* node) {
  if (node == nullptr || node->kind() != NodeKind::kScrollView) return false;
  return static_cast<const platform::ui::ScrollView*>(node)->axis() == platform::ui::ScrollAxis::kVertical ||
         !HidesScrollBars(ToQt(node->layout().style_class));
}

// Whether `node`'s children are the rows of a list that scrolls vertically: the scroll
// view's own children, or those of the column or grid it holds, or of a column or grid
// in that (a table's rows under its header).
bool HoldsLongList(const Node& node) {
  if (node.kind() == NodeKind::kScrollView) {
    return static_cast<const platform::ui::ScrollView&>(node).axis() == platform::ui::ScrollAxis::kVertical;
  }
  if (node.kind() != NodeKind::kPanel && node.kind() != NodeKind::kListContainer) return false;
  const Arrangement arrangement = node.layout().arrangement;
  if (arrangement != Arrangement::kColumn && arrangement != Arrangement::kGrid) return false;
  const Node* parent = node.parent();
  if (ScrollsVertically(parent)) return true;
  return parent != nullptr && parent->kind() == NodeKind::kPanel && ScrollsVertically(parent->parent());
}

int Columns(const Node& list) {
  return list.kind() != NodeKind::kScrollView && list.layout().arrangement == Arrangement::kGrid
             ? std::max(1, list.layout().grid_columns)
             : 1;
}

// The height a layout gives `row` at its present width.
int NaturalHeight(const QWidget& row) {
  const int height = row.hasHeightForWidth() ? row.heightForWidth(row.width()) : row.sizeHint().height();
  return std::clamp(height, row.minimumHeight(), row.maximumHeight());
}

// A hidden node's children are built when it is shown, so they are no part of its shape
// (an error mark that shows only on a bad entry).
std::uint64_t SubtreeShape(const Node& node) {
  std::uint64_t shape = OwnShape(node);
  if (!node.active()) return shape;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) shape = Mix(shape, SubtreeShape(*node.Child(i)));
  return Mix(shape, node.ChildCount());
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
  node_of_widget_.clear();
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
    root_widget_->setHidden(!root->active());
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
  // A scroll area shows or hides its bars in a queued call once their range changes;
  // a bar that appears narrows the content, so those calls belong to the layout too.
  const QList<QAbstractScrollArea*> areas = viewport_.findChildren<QAbstractScrollArea*>();
  DeliveryCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  // Each pass may queue the next level's request; the tree is only so deep. A pass that
  // delivers nothing and redoes no layout leaves nothing for the next.
  for (int pass = 0; pass < 32; ++pass) {
    counter.delivered = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractScrollArea* area : areas)
      QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    // Rows the layout brought into view get their widgets, and are laid out in turn.
    QCoreApplication::sendPostedEvents(&reveal_queue_, QEvent::MetaCall);
    QLayout* layout = viewport_.layout();
    const bool redone = layout != nullptr && layout->activate();
    if (counter.delivered == 0 && !redone) break;
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
}

QImage QtRenderer::Grab() {
  FlushLayout();
  return viewport_.grab().toImage();
}

template <typename Input>
void QtRenderer::Forward(const QWidget* widget, Input&& input) {
  if (applying_) return;
  auto bound = node_of_widget_.find(widget);
  if (bound == node_of_widget_.end()) return;
  auto it = entries_.find(bound->second);
  if (it == entries_.end()) return;
  input(*it->second.node);
  // The model may refuse or filter the input (a digits-only field, a group toggle):
  // showing its state at once puts the widget back in line with it.
  Render(root_);
}

QWidget* QtRenderer::Create(Node& node, QWidget* parent) {
  Entry entry;
  entry.node = &node;
  entry.own_shape = OwnShape(node);
  switch (node.kind()) {
    case NodeKind::kLabel:
      entry.widget = new LabelView(parent);
      break;
    case NodeKind::kTextField: {
      auto* field = new LineField(parent);
      QObject::connect(field, &QLineEdit::textEdited, field, [this, field](const QString& text) {
        Forward(field, [&text](Node& n) {
          static_cast<platform::ui::TextField&>(n).UserSet(text.toStdString());
        });
      });
      entry.widget = field;
      break;
    }
    case NodeKind::kDropdown: {
      auto* box = new ChoiceBox(parent);
      QObject::connect(box, &QComboBox::activated, box, [this, box](int index) {
        Forward(box, [index](Node& n) { static_cast<platform::ui::Dropdown&>(n).UserSelect(index); });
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
      SetScrollBarPolicies(*area, vertical, QString());
      // Only a person's scrolling is reported: the bars also move when the content's
      // size changes, which is no scroll of the user's.
      auto report = [this, area](int) {
        if (!area->user_scroll) return;
        area->user_scroll = false;
        const QScrollBar* h = area->horizontalScrollBar();
        const QScrollBar* v = area->verticalScrollBar();
        const double x = h->maximum() > 0 ? double(h->value()) / h->maximum() : 0;
        const double y = v->maximum() > 0 ? 1 - double(v->value()) / v->maximum() : 1;
        Forward(area, [x, y](Node& n) { static_cast<platform::ui::ScrollView&>(n).UserScroll(x, y); });
      };
      auto user_action = [area](int) { area->user_scroll = true; };
      for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        QObject::connect(bar, &QAbstractSlider::actionTriggered, area, user_action);
        QObject::connect(bar, &QScrollBar::valueChanged, area, report);
      }
      // Rows that scroll into view get their widgets.
      QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area,
                       [this, area](int) { RevealListsIn(area); });
      entry.widget = area;
      entry.child_host = content;
      break;
    }
    case NodeKind::kToggle: {
      auto* frame = new NodeFrame(parent);
      frame->SetArrangement(Arrangement::kRow, 1);
      auto* check = new QCheckBox(frame);
      check->setObjectName("ToggleIndicator");
      QObject::connect(check, &QCheckBox::clicked, check, [this, frame](bool on) {
        Forward(frame, [on](Node& n) { static_cast<platform::ui::Toggle&>(n).UserToggle(on); });
      });
      frame->SetTapHandler([this, frame] {
        Forward(frame, [](Node& n) {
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
      frame->SetTapHandler([this, frame] {
        Forward(frame, [](Node& n) { static_cast<platform::ui::Button&>(n).Press(); });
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
  if (HoldsLongList(node)) {
    entry.long_list = true;
    entry.watch = node.Watch();
    static_cast<NodeFrame*>(entry.child_host)->SetLaidOutHandler([this, id = node.id()] { RevealLater(id); });
  }
  node_of_widget_[entry.widget] = node.id();
  Entry& stored = entries_[node.id()] = std::move(entry);
  UpdateOwn(stored);
  if (node.active()) {
    SyncChildren(stored);
    ApplyScroll(stored);
  } else {
    stored.children_stale = true;
  }
  return stored.widget;
}

std::uint64_t QtRenderer::ShapeOf(std::uint64_t id) const {
  const Entry& entry = entries_.at(id);
  // A long list has rows without widgets: its widgets never take another node.
  if (entry.long_list) return Mix(entry.own_shape, id);
  std::uint64_t shape = entry.own_shape;
  if (entry.children_stale) return shape;
  for (std::uint64_t child : entry.children) shape = Mix(shape, ShapeOf(child));
  return Mix(shape, entry.children.size());
}

bool QtRenderer::SameShape(std::uint64_t old_id, const Node& node) const {
  const Entry& entry = entries_.at(old_id);
  // Children never built (the row was hidden, or a long list's rows out of view) cannot
  // take the new row's children.
  if (entry.long_list || entry.own_shape != OwnShape(node)) return false;
  // A hidden node's widget takes another hidden node of its kind and name: the children
  // are built (or brought up to date) when it is shown.
  if (entry.children_stale || !node.active()) return entry.children_stale && !node.active();
  if (entry.children.size() != node.ChildCount()) return false;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (!SameShape(entry.children[i], *node.Child(i))) return false;
  }
  return true;
}

QWidget* QtRenderer::Rebind(std::uint64_t old_id, Node& node) {
  auto handle = entries_.extract(old_id);
  Entry entry = std::move(handle.mapped());
  std::vector<std::uint64_t> old_children = std::move(entry.children);
  entry.node = &node;
  entry.revision = 0;
  entry.focus_request = 0;
  entry.children.clear();
  // The widget of a hidden node takes another hidden node (see SameShape), whose children
  // get widgets of their own when it is shown.
  if (entry.children_stale && !old_children.empty()) {
    for (std::uint64_t old_child : old_children) Forget(old_child);
    old_children.clear();
    static_cast<NodeFrame&>(*entry.child_host).SetChildren(Placements(entry));
  }
  for (std::size_t i = 0; i < old_children.size(); ++i) {
    Node& child = *node.Child(i);
    QWidget* widget = Rebind(old_children[i], child);
    widget->setHidden(!child.active());
    entry.children.push_back(child.id());
  }
  node_of_widget_[entry.widget] = node.id();
  if (entry.widget->objectName() != ToQt(node.name())) entry.widget->setObjectName(ToQt(node.name()));
  Entry& stored = entries_[node.id()] = std::move(entry);
  UpdateOwn(stored);
  if (node.active()) {
    // The kept children already sit in this frame; their placements may differ.
    if (auto* frame = dynamic_cast<NodeFrame*>(stored.child_host)) frame->SetChildren(Placements(stored));
    ApplyScroll(stored);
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
  if (changed) {
    // A node that only moved (the news line, every frame) keeps what its widget shows.
    if (node.content_revision() <= entry.revision) {
      ++widget_updates_;
      entry.revision = node.revision();
      Place(entry, false);
    } else {
      UpdateOwn(entry);
    }
  }
  if (!IsLeaf(node.kind())) {
    if (!node.active()) {
      // Nothing below a hidden node is visible; catch up when it is shown again.
      entry.children_stale = true;
    } else {
      if (entry.children_stale) {
        entry.children_stale = false;
        every_child = true;
      }
      // Catching up on every child may show or hide many of them: one layout pass after.
      auto* frame = every_child ? dynamic_cast<NodeFrame*>(entry.child_host) : nullptr;
      if (frame != nullptr) frame->PauseLayout();
      if (changed || every_child) SyncChildren(entry);
      bool unbuilt_rows_changed = false;
      for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!every_child && !child->ChangedSince(synced_revision_)) continue;
        if (entry.long_list && !entries_.contains(child->id())) {
          unbuilt_rows_changed = true;  // shown or hidden: its place changes
        } else {
          Sync(*child, every_child);
        }
      }
      if (unbuilt_rows_changed) {
        static_cast<NodeFrame*>(entry.child_host)->SetChildren(Placements(entry));
      }
      if (frame != nullptr) frame->ResumeLayout();
      if (changed || every_child) ApplyScroll(entry);
      if (entry.long_list) RevealLater(node.id());
    }
  }
  // Shown last, once the subtree is up to date, so it is laid out once.
  if (changed) entry.widget->setHidden(!node.active());
}

void QtRenderer::UpdateOwn(Entry& entry) {
  Node& node = *entry.node;
  QWidget& widget = *entry.widget;
  applying_ = true;
  ++widget_updates_;
  entry.revision = node.revision();
  const platform::ui::LayoutHints& hints = node.layout();
  const bool restyled = entry.style_class != hints.style_class;
  if (restyled) {
    entry.style_class = hints.style_class;
    SetStyleClass(widget, ToQt(hints.style_class));
    if (auto* area = dynamic_cast<ColumnScrollArea*>(&widget)) {
      SetScrollBarPolicies(*area, area->vertical(), ToQt(hints.style_class));
    }
  }
  Place(entry, restyled);
  if (hints.preferred_width > 0 && widget.maximumWidth() != hints.preferred_width) {
    widget.setFixedWidth(hints.preferred_width);
  }
  if (hints.preferred_height > 0 && widget.maximumHeight() != hints.preferred_height) {
    widget.setFixedHeight(hints.preferred_height);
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
      auto& view = static_cast<TextLabel&>(widget);
      // Qt's rich text is costly to build: only text with markup takes that path.
      const std::string html = label.rich_text() ? MarkupToHtml(label.text()) : std::string();
      const bool rich = label.rich_text() && html != PlainToHtml(label.text());
      view.SetContent(ToQt(rich ? html : label.text()), rich ? Qt::RichText : Qt::PlainText,
                      hints.style_class != "marquee" &&
                          label.overflow() == platform::ui::TextOverflow::kWrap);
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
      auto* validator = qobject_cast<const QRegularExpressionValidator*>(edit.validator());
      if (pattern == nullptr) {
        if (validator != nullptr) edit.setValidator(nullptr);
      } else if (validator == nullptr || validator->regularExpression().pattern() != pattern) {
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
    case NodeKind::kScrollView:
    case NodeKind::kScreen:
    case NodeKind::kPanel:
    case NodeKind::kButton:
    case NodeKind::kListContainer:
      break;
  }
  applying_ = false;
}

void QtRenderer::Place(Entry& entry, bool restyled) {
  const platform::ui::Vec2 at = entry.node->offset();
  const QPoint offset = QPointF(at.x, at.y).toPoint();
  const bool moved = entry.offset != offset;
  entry.offset = offset;
  QWidget& widget = *entry.widget;
  if ((restyled || moved) && widget.parentWidget() != nullptr) {
    if (auto* parent_frame = dynamic_cast<NodeFrame*>(widget.parentWidget())) {
      parent_frame->SetPlacement({&widget, offset, AnchorFor(ToQt(entry.style_class))});
    }
  }
}

void QtRenderer::ApplyScroll(Entry& entry) {
  if (entry.node->kind() != NodeKind::kScrollView) return;
  auto& scroll = static_cast<platform::ui::ScrollView&>(*entry.node);
  auto& area = static_cast<QScrollArea&>(*entry.widget);
  applying_ = true;
  // The bars' ranges follow the content's size: it is laid out first.
  if (entry.child_host->layout()) entry.child_host->layout()->activate();
  QScrollBar* h = area.horizontalScrollBar();
  QScrollBar* v = area.verticalScrollBar();
  h->setValue(static_cast<int>(std::lround(scroll.position().x * h->maximum())));
  v->setValue(static_cast<int>(std::lround((1 - scroll.position().y) * v->maximum())));
  applying_ = false;
}

std::vector<PlacedChild> QtRenderer::Placements(const Entry& entry) const {
  std::vector<PlacedChild> placed;
  placed.reserve(entry.children.size() + 1);
  if (entry.node->kind() == NodeKind::kToggle) {
    placed.push_back({entry.widget->findChild<QCheckBox*>("ToggleIndicator")});
  }
  for (std::size_t k = 0; k < entry.children.size(); ++k) {
    auto built = entries_.find(entry.children[k]);
    if (built == entries_.end()) {
      // A long list's row not built yet; the list's children are the node's, in order.
      const Node& row = *entry.node->Child(k);
      placed.push_back({.placeholder_height = row.active() ? EstimatedHeight(row) : 0,
                        .placeholder_hidden = !row.active()});
      continue;
    }
    const Entry& child = built->second;
    placed.push_back({child.widget, child.offset, AnchorFor(ToQt(child.style_class))});
  }
  return placed;
}

void QtRenderer::SyncChildren(Entry& entry) {
  if (entry.child_host == nullptr) return;
  Node& node = *entry.node;
  std::vector<std::uint64_t> ids;
  ids.reserve(node.ChildCount());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) ids.push_back(node.Child(i)->id());
  if (ids == entry.children) return;
  auto& frame = static_cast<NodeFrame&>(*entry.child_host);
  // However many children come and go, the frame lays them out once, afterwards.
  frame.PauseLayout();

  // The widgets of removed children, by shape, for new children built the same way.
  const std::unordered_set<std::uint64_t> kept(ids.begin(), ids.end());
  std::vector<std::uint64_t> removed;
  for (std::uint64_t old_id : entry.children) {
    if (!kept.contains(old_id) && entries_.contains(old_id)) removed.push_back(old_id);
  }
  const std::vector<bool> in_view = entry.long_list ? RowsInView(entry) : std::vector<bool>();
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> reusable;
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) reusable[ShapeOf(*it)].push_back(*it);

  // `entry` stays valid while children are created: map references survive insertion.
  std::vector<std::pair<QWidget*, bool>> to_show;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (entries_.contains(child.id())) continue;
    if (entry.long_list && !in_view[i]) continue;
    QWidget* widget = nullptr;
    if (!reusable.empty()) {
      auto bucket = reusable.find(SubtreeShape(child));
      if (bucket != reusable.end() && !bucket->second.empty() &&
          SameShape(bucket->second.back(), child)) {
        widget = Rebind(bucket->second.back(), child);
        bucket->second.pop_back();
      }
    }
    if (widget == nullptr) widget = Create(child, entry.child_host);
    to_show.emplace_back(widget, child.active());
  }
  for (auto& [shape, old_ids] : reusable) {
    for (std::uint64_t old_id : old_ids) Forget(old_id);
  }
  entry.children = std::move(ids);
  frame.SetChildren(Placements(entry));
  for (auto [widget, active] : to_show) widget->setHidden(!active);
  frame.ResumeLayout();
}

void QtRenderer::Forget(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  const std::vector<std::uint64_t> children = std::move(it->second.children);
  QWidget* widget = it->second.widget;
  entries_.erase(it);
  node_of_widget_.erase(widget);
  for (std::uint64_t child : children) Forget(child);
  // Deferred: the widget may be the one whose input handler is running right now.
  widget->hide();
  widget->deleteLater();
}

int QtRenderer::EstimatedHeight(const Node& row) const {
  auto known = row_heights_.find(OwnShape(row));
  return known == row_heights_.end() ? kUnknownRowHeight : known->second;
}

QRect QtRenderer::ViewOf(const Entry& entry) const {
  const QWidget& frame = *entry.child_host;
  const QAbstractScrollArea* area = nullptr;
  for (const QWidget* up = frame.parentWidget(); up != nullptr && area == nullptr; up = up->parentWidget())
    area = qobject_cast<const QAbstractScrollArea*>(up);
  // An area never laid out yet shows at most the window.
  if (area == nullptr || !area->testAttribute(Qt::WA_Resized)) return QRect(QPoint(0, 0), viewport_.size());
  return QRect(frame.mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
}

std::vector<bool> QtRenderer::RowsInView(const Entry& entry) const {
  const Node& list = *entry.node;
  const QRect view = ViewOf(entry);
  const std::size_t columns = static_cast<std::size_t>(Columns(list));
  std::vector<bool> in_view(list.ChildCount(), false);
  int top = 0;
  for (std::size_t first = 0; first < list.ChildCount() && top <= view.bottom(); first += columns) {
    const std::size_t end = std::min(first + columns, list.ChildCount());
    int height = -1;  // a line of hidden rows takes no room
    for (std::size_t k = first; k < end; ++k) {
      if (list.Child(k)->active()) height = std::max(height, EstimatedHeight(*list.Child(k)));
    }
    if (height < 0) continue;
    const bool shown = top + height > view.top();
    for (std::size_t k = first; k < end; ++k) in_view[k] = shown && list.Child(k)->active();
    top += height + kChildSpacing;
  }
  return in_view;
}

void QtRenderer::LearnRowHeights(const Entry& entry) {
  for (std::uint64_t id : entry.children) {
    auto built = entries_.find(id);
    if (built == entries_.end() || built->second.widget->isHidden()) continue;
    row_heights_[built->second.own_shape] = NaturalHeight(*built->second.widget);
  }
}

void QtRenderer::Reveal(Entry& entry) {
  auto& frame = static_cast<NodeFrame&>(*entry.child_host);
  if (!frame.isVisible()) return;
  LearnRowHeights(entry);
  // Rows not built keep the height just measured: the layout runs again first, and
  // asks again once it has.
  if (frame.children() != Placements(entry)) {
    frame.SetChildren(Placements(entry));
    return;
  }
  // A pass that had less room than the rows need squeezed them together; the scroll area
  // grows the list to its height next, and that pass puts the rows where they belong.
  const std::vector<PlacedChild>& placed = frame.children();
  for (std::size_t k = 0; k < placed.size(); ++k) {
    if (placed[k].widget == nullptr && frame.ChildGeometry(k).height() < placed[k].placeholder_height) return;
  }
  const QRect view = ViewOf(entry);
  std::vector<QWidget*> built;
  for (std::size_t k = 0; k < entry.children.size(); ++k) {
    if (entries_.contains(entry.children[k])) continue;
    const QRect place = frame.ChildGeometry(k);
    if (place.height() <= 0 || place.bottom() < view.top() || place.top() > view.bottom()) continue;
    if (built.empty()) frame.PauseLayout();
    built.push_back(Create(*entry.node->Child(k), &frame));
  }
  if (built.empty()) return;
  frame.SetChildren(Placements(entry));
  for (QWidget* widget : built) widget->show();
  frame.ResumeLayout();
}

void QtRenderer::RevealLater(std::uint64_t id) {
  if (std::find(reveal_pending_.begin(), reveal_pending_.end(), id) != reveal_pending_.end()) return;
  if (reveal_pending_.empty()) {
    QMetaObject::invokeMethod(&reveal_queue_, [this] { RevealPending(); }, Qt::QueuedConnection);
  }
  reveal_pending_.push_back(id);
}

void QtRenderer::RevealPending() {
  const std::vector<std::uint64_t> ids = std::move(reveal_pending_);
  reveal_pending_.clear();
  for (std::uint64_t id : ids) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    // The widgets stand for the model as of the last Render: a list whose rows changed
    // since waits for the next one, which looks again.
    const Node* list = it->second.watch.Get();
    if (list == nullptr || list->ChangedSince(synced_revision_)) continue;
    Reveal(it->second);
  }
}

void QtRenderer::RevealListsIn(const QWidget* area) {
  auto bound = node_of_widget_.find(area);
  if (bound == node_of_widget_.end()) return;
  // The long lists an area scrolls lie at most two levels below it (see HoldsLongList).
  std::vector<std::uint64_t> level = {bound->second};
  for (int depth = 0; depth <= 2; ++depth) {
    std::vector<std::uint64_t> next;
    for (std::uint64_t id : level) {
      auto it = entries_.find(id);
      if (it == entries_.end()) continue;
      if (it->second.long_list) RevealLater(id);
      if (depth < 2) next.insert(next.end(), it->second.children.begin(), it->second.children.end());
    }
    level = std::move(next);
  }
}

}  // namespace desktop
