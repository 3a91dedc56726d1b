#include "desktop/qt_renderer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "desktop/picture_view.h"
#include "desktop/text_label.h"
#include "desktop/theme.h"
#include "platform/device/image_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace desktop {
namespace {

using namespace platform::ui;

// A small tree with one node of each operable kind, drawn off screen.
class QtRendererTest : public testing::Test {
 protected:
  QtRendererTest() : root_("Root"), renderer_(viewport_) {
    label_ = &root_.Add<Label>("Title", "Hello");
    field_ = &root_.Add<TextField>("Mobile");
    field_->SetContentType(ContentType::kIntegerNumber);
    field_->SetCharacterLimit(10);
    button_ = &root_.Add<Button>("Submit");
    button_->Add<Label>("SubmitCaption", "Go");
    button_->clicked().Add([this] { ++taps_; });
    toggle_ = &root_.Add<Toggle>("Remember");
    dropdown_ = &root_.Add<Dropdown>("Half");
    dropdown_->SetOptions({"Open", "Close"});
    list_ = &root_.Add<ListContainer>("Rows", [] {
      auto row = std::make_unique<Panel>("Row");
      row->Add<Button>("DeleteRow");
      // An error mark: hidden until an entry is refused.
      auto& mark = row->Add<Panel>("Mark");
      mark.Add<Label>("MarkText", "Bad entry");
      mark.SetActive(false);
      return row;
    });
    scroll_ = &root_.Add<ScrollView>("Scroll");
    for (int i = 0; i < 40; ++i) scroll_->Add<Label>("Line" + std::to_string(i), "line");
    viewport_.resize(kPhoneWidth, kPhoneHeight);
    viewport_.show();
    Render();
  }

  // A frame, and what the event loop does after it until the widgets have settled.
  void Render() {
    renderer_.Render(&root_);
    QApplication::processEvents();
    renderer_.FlushLayout();
  }
  template <typename W>
  W* WidgetOf(Node& node) {
    return dynamic_cast<W*>(renderer_.WidgetFor(node));
  }

  Panel root_;
  QWidget viewport_;
  QtRenderer renderer_;
  Label* label_;
  TextField* field_;
  Button* button_;
  Toggle* toggle_;
  Dropdown* dropdown_;
  ListContainer* list_;
  ScrollView* scroll_;
  int taps_ = 0;
};

// A frame with no change touches no widget; one changed label touches exactly one.
TEST_F(QtRendererTest, OnlyChangedNodesAreUpdated) {
  const std::uint64_t before = renderer_.widget_updates();
  Render();
  EXPECT_EQ(renderer_.widget_updates(), before);
  label_->SetText("Changed");
  Render();
  EXPECT_EQ(renderer_.widget_updates(), before + 1);
  EXPECT_TRUE(WidgetOf<QLabel>(*label_)->text().contains("Changed"));
}

// Keys, clicks, choices and drags reach the model as that user's input, filtered as the
// model filters it; a widget the model makes non-interactive takes no tap.
TEST_F(QtRendererTest, InputReachesTheModelAsAUsersInput) {
  int edits = 0;
  field_->value_changed().Add([&edits](const std::string&) { ++edits; });
  QTest::keyClicks(WidgetOf<QLineEdit>(*field_), "9a8");
  EXPECT_EQ(field_->text(), "98");
  EXPECT_EQ(edits, 2);

  QTest::mouseClick(renderer_.WidgetFor(*button_), Qt::LeftButton);
  EXPECT_EQ(taps_, 1);
  button_->SetInteractive(false);
  Render();
  QTest::mouseClick(renderer_.WidgetFor(*button_), Qt::LeftButton);
  EXPECT_EQ(taps_, 1);

  renderer_.WidgetFor(*toggle_)->findChild<QCheckBox*>()->click();
  EXPECT_TRUE(toggle_->is_on());

  Q_EMIT WidgetOf<QComboBox>(*dropdown_)->activated(1);
  EXPECT_EQ(dropdown_->value(), 1);

  QScrollBar* bar = WidgetOf<QScrollArea>(*scroll_)->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  int scrolls = 0;
  scroll_->value_changed().Add([&scrolls](const Vec2&) { ++scrolls; });
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_DOUBLE_EQ(scroll_->position().y, 0);  // bottom of the content
  scroll_->SetPosition(Vec2{0, 1});
  Render();
  EXPECT_EQ(bar->value(), 0);
  // The bar moving because the content changed size is no user's scroll.
  bar->setValue(bar->maximum() / 2);
  EXPECT_EQ(scrolls, 2);
}

// Removed rows lose their widgets; a click that reaches a removed row's widget before
// Qt deletes it does nothing.
TEST_F(QtRendererTest, RemovedRowsLoseTheirWidgets) {
  list_->AddRow();
  list_->AddRow();
  Render();
  Node* row = list_->Row(1);
  auto* button = row->FindAs<Button>("DeleteRow");
  int taps = 0;
  button->clicked().Add([&taps] { ++taps; });
  QPointer<QWidget> stale = renderer_.WidgetFor(*button);
  ASSERT_NE(stale, nullptr);
  list_->RemoveAllRows();
  renderer_.Render(&root_);
  QTest::mouseClick(stale, Qt::LeftButton);
  EXPECT_EQ(taps, 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(stale.isNull());
}

// A list rebuilt from the same template keeps its row widgets: they show the new rows'
// texts and pass a tap to the new row, while a row of another shape gets widgets of its own.
TEST_F(QtRendererTest, RebuiltRowsKeepTheirWidgetsBoundToTheNewRows) {
  auto add_row = [this](const std::string& caption) {
    Node* row = list_->AddRow();
    row->FindAs<Button>("DeleteRow")->Add<Label>("Caption", caption);
    return row;
  };
  add_row("first");
  add_row("second");
  Render();
  QWidget* old_button = renderer_.WidgetFor(*list_->Row(1)->Find("DeleteRow"));

  list_->RemoveAllRows();
  add_row("third");
  Node* fresh = add_row("fourth");
  list_->AddRow();  // no caption: another shape
  Render();
  auto* button = fresh->FindAs<Button>("DeleteRow");
  ASSERT_EQ(renderer_.WidgetFor(*button), old_button);
  EXPECT_EQ(WidgetOf<QLabel>(*button->Find("Caption"))->text(), "fourth");
  int taps = 0;
  button->clicked().Add([&taps] { ++taps; });
  QTest::mouseClick(old_button, Qt::LeftButton);
  EXPECT_EQ(taps, 1);

  QWidget* other = renderer_.WidgetFor(*list_->Row(2));
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->isVisible());
  EXPECT_NE(other, renderer_.WidgetFor(*list_->Row(0)));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WidgetOf<QWidget>(*list_)->findChildren<QLabel*>().size(), 2u);

  // A kept row's hidden mark, once shown, shows the new row's text.
  auto& text = static_cast<Label&>(*fresh->Find("MarkText"));
  text.SetText("Too long");
  fresh->Find("Mark")->SetActive(true);
  Render();
  ASSERT_NE(WidgetOf<QLabel>(text), nullptr);
  EXPECT_EQ(WidgetOf<QLabel>(text)->text(), "Too long");
  EXPECT_TRUE(WidgetOf<QLabel>(text)->isVisible());
}

// Masking, the character limit and the focus request follow the model.
TEST_F(QtRendererTest, FieldsFollowMaskingLimitAndFocus) {
  auto* edit = WidgetOf<QLineEdit>(*field_);
  EXPECT_EQ(edit->maxLength(), 10);
  field_->SetMasked(true);
  Render();
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  field_->SetMasked(false);
  field_->RequestFocus();
  Render();
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(viewport_.focusWidget(), edit);

  // A field that takes another kind of content filters by the new kind (a kept row's
  // field may show a node of another kind).
  field_->SetContentType(ContentType::kDecimalNumber);
  Render();
  QTest::keyClicks(edit, "1.5");
  EXPECT_EQ(field_->text(), "1.5");
}

// An offset moves a node from where the layout puts it (slides, the marquee); a change of
// its text made together with a move, or after one, still shows.
TEST_F(QtRendererTest, OffsetDisplacesTheWidget) {
  auto* widget = static_cast<QLabel*>(renderer_.WidgetFor(*label_));
  const QPoint placed = widget->pos();
  label_->SetOffset(Vec2{-60, 0});
  Render();
  EXPECT_EQ(widget->pos(), placed + QPoint(-60, 0));
  label_->SetText("Moved");
  label_->SetOffset(Vec2{-70, 0});
  Render();
  EXPECT_EQ(widget->pos(), placed + QPoint(-70, 0));
  EXPECT_EQ(widget->text(), "Moved");
  label_->SetOffset(Vec2{-80, 0});
  Render();
  label_->SetText("Again");
  Render();
  EXPECT_EQ(widget->pos(), placed + QPoint(-80, 0));
  EXPECT_EQ(widget->text(), "Again");
}

// A long list builds widgets only for the rows in view, and the rows a person scrolls
// into view once the window's event loop runs; the rows not built keep their place, so
// the bar's range stays as it is. Only what is in view is painted.
TEST_F(QtRendererTest, OnlyRowsInViewAreBuiltAndDrawn) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  };
  Node* first = scroll_->Child(0);
  Node* last = scroll_->Child(scroll_->ChildCount() - 1);
  ASSERT_NE(renderer_.WidgetFor(*first), nullptr);
  EXPECT_EQ(renderer_.WidgetFor(*last), nullptr);
  QScrollBar* bar = WidgetOf<QScrollArea>(*scroll_)->verticalScrollBar();
  const int range = bar->maximum();
  ASSERT_GT(range, 0);

  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  QApplication::processEvents();
  ASSERT_NE(renderer_.WidgetFor(*last), nullptr);
  EXPECT_TRUE(renderer_.WidgetFor(*last)->isVisible());
  EXPECT_EQ(bar->maximum(), range);
  EXPECT_EQ(bar->value(), range);
  EXPECT_DOUBLE_EQ(scroll_->position().y, 0);

  PaintCounter first_paints, last_paints;
  renderer_.WidgetFor(*first)->installEventFilter(&first_paints);
  renderer_.WidgetFor(*last)->installEventFilter(&last_paints);
  renderer_.Grab();
  EXPECT_EQ(first_paints.paints, 0);
  EXPECT_GT(last_paints.paints, 0);
}

// A table that scrolls both ways (a header over a column of rows, as the result chart
// draws) builds only the rows in view, and the rest once scrolled to.
TEST_F(QtRendererTest, OnlyTableRowsInViewAreBuilt) {
  auto& area = root_.Add<ScrollView>("Table", ScrollAxis::kHorizontal);
  Panel& table = area.Add<Panel>("TableBody");
  table.Add<Label>("TableHeader", "header");
  Panel& rows = table.Add<Panel>("TableRows");
  for (int i = 0; i < 60; ++i) rows.Add<Label>("Week" + std::to_string(i), "week");
  Render();
  Node* last = rows.Child(rows.ChildCount() - 1);
  ASSERT_NE(renderer_.WidgetFor(*rows.Child(0)), nullptr);
  EXPECT_EQ(renderer_.WidgetFor(*last), nullptr);

  WidgetOf<QScrollArea>(area)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  QApplication::processEvents();
  ASSERT_NE(renderer_.WidgetFor(*last), nullptr);
  EXPECT_TRUE(renderer_.WidgetFor(*last)->isVisible());
}

// Rows out of view shown or hidden move the rows after them and the bar's range as
// built rows would, and keep no widgets.
TEST_F(QtRendererTest, RowsOutOfViewTakeTheirPlaceWhenShown) {
  QScrollBar* bar = WidgetOf<QScrollArea>(*scroll_)->verticalScrollBar();
  const int range = bar->maximum();
  for (std::size_t i = 20; i < scroll_->ChildCount(); ++i) scroll_->Child(i)->SetActive(false);
  Render();
  EXPECT_LT(bar->maximum(), range);
  for (std::size_t i = 20; i < scroll_->ChildCount(); ++i) scroll_->Child(i)->SetActive(true);
  Render();
  EXPECT_EQ(bar->maximum(), range);
  EXPECT_EQ(renderer_.WidgetFor(*scroll_->Child(scroll_->ChildCount() - 1)), nullptr);
}

// Without an event loop, a flushed layout is what a window shows: a list longer than its
// area has its bar, and its rows are narrowed by it; the image strip, wider than its
// area, shows no bar at all.
TEST(QtRendererFlushTest, FlushedLayoutShowsTheBarsAsAWindowDoes) {
  Panel root("Root");
  auto& strip = root.Add<ScrollView>("Strip", ScrollAxis::kHorizontal);
  strip.SetLayout(LayoutHints{.preferred_height = 64, .style_class = "slider"});
  for (int i = 0; i < 4; ++i) {
    strip.Add<Image>("Slide" + std::to_string(i))
        .SetLayout(LayoutHints{.preferred_width = 154, .preferred_height = 64});
  }
  auto& scroll = root.Add<ScrollView>("Scroll");
  for (int i = 0; i < 40; ++i)
    scroll.Add<Label>("Line" + std::to_string(i), "line");
  QWidget viewport;
  viewport.resize(kPhoneWidth, kPhoneHeight);
  viewport.show();
  QtRenderer renderer(viewport);
  renderer.Render(&root);
  renderer.FlushLayout();
  auto* area = dynamic_cast<QScrollArea*>(renderer.WidgetFor(scroll));
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(renderer.WidgetFor(*scroll.Child(0))->width(), area->viewport()->width());
  EXPECT_LT(area->viewport()->width(), kPhoneWidth);
  auto* strip_area = dynamic_cast<QScrollArea*>(renderer.WidgetFor(strip));
  ASSERT_NE(strip_area, nullptr);
  EXPECT_GT(strip_area->horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(strip_area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(strip_area->verticalScrollBar()->isVisible());
  EXPECT_EQ(strip_area->viewport()->height(), 64);
}

// A label measures its text anew after the text or its style changes; text with no place
// to break is laid out on one line.
TEST(TextLabelTest, MeasuresAnewAfterAChangeAndWrapsOnlyWhereTextCanBreak) {
  TextLabel label(nullptr);
  label.SetContent("Open", Qt::PlainText, true);
  const int one_line = label.heightForWidth(120);
  label.SetContent("Market is open until ten in the evening", Qt::PlainText, true);
  EXPECT_TRUE(label.wordWrap());
  const int wrapped = label.heightForWidth(120);
  EXPECT_GT(wrapped, one_line);
  label.setStyleSheet("font-size: 40px;");
  label.ensurePolished();
  EXPECT_GT(label.heightForWidth(120), wrapped);

  label.SetContent("00:12:59", Qt::PlainText, true);
  EXPECT_FALSE(label.wordWrap());
}

// However a label keeps what it measured, it reports at every width the height Qt's own
// label of the same text and style has, padding and border included.
TEST(TextLabelTest, HeightsMatchQtsLabelAtEveryWidth) {
  const QString sheet = "padding: 6px 12px; border: 2px solid red; font-size: 19px;";
  for (const QString text : {"Market is open", "10:12 AM - 11:00 AM", "Kalyan Morning Special"}) {
    QLabel reference;
    reference.setWordWrap(true);
    reference.setText(text);
    reference.setStyleSheet(sheet);
    reference.ensurePolished();
    TextLabel label(nullptr);
    label.setStyleSheet(sheet);
    label.ensurePolished();
    label.SetContent(text, Qt::PlainText, true);
    for (int width = 400; width >= 20; width -= 3) {
      ASSERT_EQ(label.heightForWidth(width), reference.heightForWidth(width))
          << text.toStdString() << " at " << width;
    }
  }
}

// Downloaded pictures decode only under the pixel cap.
TEST(PictureViewTest, DecodesOnlyUnderThePixelCap) {
  platform::Bitmap bitmap{30, 20, std::vector<std::uint8_t>(30 * 20 * 4, 200)};
  const std::string png = platform::PngImageCodec().EncodePng(bitmap);
  const std::vector<std::uint8_t> bytes(png.begin(), png.end());
  EXPECT_EQ(DecodeCapped(bytes, 600).size(), QSize(30, 20));
  EXPECT_TRUE(DecodeCapped(bytes, 599).isNull());
  EXPECT_TRUE(DecodeCapped({'n', 'o'}, 600).isNull());

  PictureView view(nullptr);
  view.SetContent(Picture::FromBytes(bytes), kWhite, 0);
  EXPECT_FALSE(view.decode_failed());
  view.SetContent(Picture::FromBytes({1, 2, 3}), kWhite, 0);
  EXPECT_TRUE(view.decode_failed());
}

// A picture drawn small keeps only its small copy; drawn larger again it is decoded anew
// from the model's bytes, so it still shows, filling its box.
TEST(PictureViewTest, ShowsThePictureAgainWhenItsBoxGrows) {
  platform::Bitmap bitmap{300, 200, {}};
  for (int i = 0; i < 300 * 200; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {200, 30, 30, 255});
  const std::string png = platform::PngImageCodec().EncodePng(bitmap);
  PictureView view(nullptr);
  view.SetContent(Picture::FromBytes({png.begin(), png.end()}), kWhite, 0);
  for (const QSize box : {QSize(30, 20), QSize(150, 100)}) {
    view.resize(box);
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(box.width() / 2, box.height() / 2), QColor(200, 30, 30))
        << box.width();
    EXPECT_EQ(drawn.pixelColor(box.width() - 2, box.height() - 2), QColor(200, 30, 30))
        << box.width();
  }
}

}  // namespace
}  // namespace desktop
