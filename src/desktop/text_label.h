// The QLabel behind Label nodes, which remembers the heights it measured for the last
// few widths, and from which width on its text fits on one line. A wrapping label's
// height for a width means laying its text out; nested layouts and a scroll area ask
// several widths over and over in one layout pass, and Qt's own item cache is dropped
// whenever any sibling changes.
//
//   auto* label = new TextLabel(parent);
//   label->SetContent("Market is open", Qt::PlainText, true);
//
// Threads: UI thread only.
#pragma once

#include <QLabel>
#include <array>

namespace desktop {

class TextLabel : public QLabel {
  Q_OBJECT
  // The theme's style class (see theme.h).
  Q_PROPERTY(QString styleClass MEMBER style_class_)

 public:
  explicit TextLabel(QWidget* parent) : QLabel(parent) {}

  // Shows `text` in `format`, wrapped or on one line; a change forgets the heights. Plain
  // text without a place to break is never wrapped: it looks the same, and costs less.
  void SetContent(const QString& text, Qt::TextFormat format, bool wrap);

  int heightForWidth(int width) const override;

 protected:
  bool event(QEvent* event) override;

 private:
  void Forget() {
    measured_.fill({-1, 0});
    one_line_ = {};
  }
  // The least width that shows the plain text on one line, with the room QLabel keeps.
  int OneLineWidth() const;

  struct Measured {
    int width = -1;
    int height = 0;
  };
  // From `width` on, the text takes one line of `height`; `width` is -1 when unknown.
  struct OneLine {
    bool known = false;
    int width = -1;
    int height = 0;
  };
  mutable OneLine one_line_;
  bool wrap_asked_ = false;
  mutable std::array<Measured, 4> measured_{};
  mutable std::size_t next_ = 0;
  QString style_class_;
};

}  // namespace desktop
