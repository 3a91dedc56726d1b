// The page a paged history shows or asks for, and the number of pages its last reply gave;
// both 1 before any reply. The next and back buttons move within 1 to the page count and
// otherwise do nothing, so a press at either end sends no request.
//
//   PageCursor pages;
//   if (pages.Next()) Load(pages.current_Page);
//   show_page->SetText(pages.Text());  // "2/5"
//
// Threads: a plain value; any thread.
#pragma once

#include <string>

namespace client {

struct PageCursor {
  int current_Page = 1;
  int Total_page = 1;

  // One page on when not on the last page; whether it moved.
  bool Next() {
    if (current_Page >= Total_page)
      return false;
    ++current_Page;
    return true;
  }
  // One page back when not on page 1; whether it moved.
  bool Back() {
    if (current_Page <= 1)
      return false;
    --current_Page;
    return true;
  }
  std::string Text() const {
    return std::to_string(current_Page) + "/" + std::to_string(Total_page);
  }
};

}  // namespace client
