/*
 * Compares the HTML made from screen markup, and from plain text, with exact expected strings, one
 * table row per rule.
 */
#include "desktop/rich_text.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// The screens' markup becomes Qt's HTML; anything else is shown as typed.
TEST(RichTextTest, TranslatesTheScreensMarkupAndEscapesTheRest) {
  // HTML collapses runs of spaces, so in a run between words the first space stays ordinary and
  // the second becomes &nbsp;, while at the start of the text both do.
  struct Case {
    const char* name;
    const char* markup;
    const char* html;
  } cases[] = {
      {"bold", "<b>Open</b>", "<b>Open</b>"},
      {"size in px", "<size=30px>9</size>", "<span style=\"font-size:30px\">9</span>"},
      {"size bare", "<size=20>x</size>", "<span style=\"font-size:20px\">x</span>"},
      {"colour", "<color=#FF0000>Closed</color>", "<span style=\"color:#FF0000\">Closed</span>"},
      {"line break", "a\nb", "a<br>b"},
      {"space runs stay", "10:00  -  11:00", "10:00 &nbsp;- &nbsp;11:00"},
      {"leading spaces stay", "  x", "&nbsp;&nbsp;x"},
      {"unknown tag shown", "<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
      {"bad size shown", "<size=big>", "&lt;size=big&gt;"},
      {"html attack shown", "<img src=x>", "&lt;img src=x&gt;"},
      {"amp and quote", "A&B \"C\"", "A&amp;B &quot;C&quot;"},
      {"devanagari passes", "विवरण", "विवरण"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkupToHtml(c.markup), c.html) << c.name;
  // Plain text gets no markup: even the <b> accepted above comes out escaped, yet its space runs
  // are kept the same way.
  EXPECT_EQ(PlainToHtml("<b>1</b>  2"), "&lt;b&gt;1&lt;/b&gt; &nbsp;2");
}

}  // namespace
}  // namespace desktop
