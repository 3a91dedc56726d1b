#include "client/foundation/endpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace client {
namespace {

// The table is the single source of truth for requests: its rows must be internally consistent.
TEST(EndpointsTest, TableIsConsistent) {
  std::set<std::string_view> names;
  for (const Endpoint& row : AllEndpoints()) {
    EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
    if (!row.token_field.empty()) {
      EXPECT_NE(std::find(row.fields.begin(), row.fields.end(), row.token_field), row.fields.end())
          << row.name;
    }
  }
  EXPECT_EQ(names.size(), 30u);
  EXPECT_EQ(EndpointNamed("nosuch.php"), nullptr);
}

}  // namespace
}  // namespace client
