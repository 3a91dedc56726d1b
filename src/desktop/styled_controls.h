// Qt's line edit, drop-down and scroll area as the renderer shows text fields, drop-downs
// and scroll views: each carries its style class as a property of its own (see theme.h).
// The scroll area also keeps its content exactly as wide as itself when it scrolls
// vertically, so a list never spills out sideways: its rows wrap and squeeze instead.
//
//   auto* field = new LineField(parent);
//   field->setProperty("styleClass", "field");
//
// Threads: UI thread only.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace desktop {

class LineField : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString styleClass MEMBER style_class_)

 public:
  explicit LineField(QWidget* parent);

 private:
  QString style_class_;
};

class ChoiceBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QString styleClass MEMBER style_class_)

 public:
  explicit ChoiceBox(QWidget* parent);

 private:
  QString style_class_;
};

class ColumnScrollArea : public QScrollArea {
  Q_OBJECT
  Q_PROPERTY(QString styleClass MEMBER style_class_)

 public:
  ColumnScrollArea(QWidget* parent, bool vertical);

  // Set by a person's action on a bar, taken by the value change it causes.
  bool user_scroll = false;
  bool vertical() const { return vertical_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool vertical_;
  QString style_class_;
};

}  // namespace desktop
