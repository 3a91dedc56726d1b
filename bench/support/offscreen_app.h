// What the renderer benchmarks share: a network that never answers, so nothing arrives to
// change the tree between measured frames, and the one Qt application, drawn off screen
// when there is no display.
//
//   SilentHttpClient http;  QApplication& qt = bench_support::OffscreenQt("my_bench");
#pragma once

#include <QApplication>

#include "platform/net/http_client.h"

namespace bench_support {

class SilentHttpClient : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback) override {
    return ++last_;
  }
  void Cancel(platform::RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return last_ > 0; }

 private:
  platform::RequestId last_ = 0;
};

// `name` must outlive the program (a string literal).
inline QApplication& OffscreenQt(char* name) {
  static int argc = 1;
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace bench_support
