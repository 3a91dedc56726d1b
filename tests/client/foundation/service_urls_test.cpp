#include "client/foundation/service_urls.h"

#include <gtest/gtest.h>

namespace client {
namespace {

struct UrlCase {
  const char* name;
  const char* url;
  bool accepted;
};

// A base is accepted only when it keeps its final slash and would not send secrets in clear.
TEST(ServiceUrlsTest, BaseUrlRules) {
  const UrlCase cases[] = {
      {"https with slash", "https://operator.example/api/", true},
      {"https with port", "https://operator.example:8443/api/", true},
      {"loopback http", "http://127.0.0.1:8080/api/", true},
      {"loopback range", "http://127.3.4.5/api/", true},
      {"localhost http", "http://localhost:9/api/", true},
      {"ipv6 loopback", "http://[::1]:8080/api/", true},
      {"missing final slash", "https://operator.example/api", false},
      {"host only", "https://operator.example", false},
      {"http to another host", "http://operator.example/api/", false},
      {"http to a private address", "http://192.168.1.5/api/", false},
      {"lookalike loopback name", "http://127.0.0.1.example/api/", false},
      {"credentials", "https://user:pw@operator.example/api/", false},
      {"other scheme", "ftp://operator.example/api/", false},
      {"no host", "https:///api/", false},
      {"query", "https://operator.example/api/?x=1/", false},
  };
  for (const UrlCase& c : cases) {
    EXPECT_EQ(!CheckBaseUrl("api-url", c.url).has_value(), c.accepted) << c.name;
  }
}

// The reason names the setting so that a one-line start-up error says what to fix.
TEST(ServiceUrlsTest, ReasonNamesTheSetting) {
  const ServiceUrls urls{"https://a.example/api/", "https://a.example/img", "https://wa.me/"};
  const auto reason = CheckServiceUrls(urls);
  ASSERT_TRUE(reason.has_value());
  EXPECT_NE(reason->find("image-url"), std::string::npos) << *reason;
}

}  // namespace
}  // namespace client
