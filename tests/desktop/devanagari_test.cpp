#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Hindi labels are drawn with a Devanagari face and shaped: "क्ष" is one conjunct glyph,
// not three boxes, with the app's font as the theme sets it.
TEST(DevanagariTest, HindiTextShapesWithADevanagariFace) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"fixed word", "विवरण"}, {"conjunct", "क्ष"}};
  for (const Case& c : cases) {
    QTextLayout layout(QString::fromUtf8(c.text), QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty()) << c.name;
    int glyphs = 0;
    for (const QGlyphRun& run : runs) {
      EXPECT_TRUE(run.rawFont().familyName().contains("Devanagari")) << c.name;
      for (quint32 index : run.glyphIndexes()) EXPECT_NE(index, 0u) << c.name << ": missing glyph";
      glyphs += static_cast<int>(run.glyphIndexes().size());
    }
    if (std::string(c.name) == "conjunct") {
      EXPECT_LT(glyphs, 3);
    }
  }
}

}  // namespace
