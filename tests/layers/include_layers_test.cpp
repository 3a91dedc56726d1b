// Every #include of the sources points one way through the layers: platform, then the client
// (its foundation below the subsystems, which never include one another), then the screens,
// then the desktop program. The server is a program of its own that may use the platform's
// log and JSON but nothing of the app, and nothing of the app may include the server. CMake
// cannot see these edges: every target has src/ on its include path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where a file or an included path sits: its layer, and for the client its subsystem and
// for the platform its module.
struct Place {
  enum class Layer { kPlatform, kClient, kScreens, kDesktop, kServer, kOther } layer;
  std::string folder;  // "foundation", "betting", "runtime" ...; empty for the other layers
};

Place PlaceOf(const std::string& path) {
  // `path` is rooted at src/ ("client/betting/bet_slip.h") or at the project ("server/...").
  const auto slash = path.find('/');
  const std::string top = path.substr(0, slash);
  std::string folder;
  if (slash != std::string::npos) {
    const auto next = path.find('/', slash + 1);
    if (next != std::string::npos)
      folder = path.substr(slash + 1, next - slash - 1);
  }
  if (top == "platform")
    return {Place::Layer::kPlatform, folder};
  if (top == "client")
    return {Place::Layer::kClient, folder};
  if (top == "screens")
    return {Place::Layer::kScreens, ""};
  if (top == "desktop")
    return {Place::Layer::kDesktop, ""};
  if (top == "server")
    return {Place::Layer::kServer, ""};
  return {Place::Layer::kOther, ""};
}

// Why `from` may not include `to`, or nothing when the edge is allowed. Both are paths
// rooted as PlaceOf takes them.
std::optional<std::string> EdgeFault(const std::string& from, const std::string& to) {
  using Layer = Place::Layer;
  const Place a = PlaceOf(from);
  const Place b = PlaceOf(to);
  if (b.layer == Layer::kOther)
    return std::nullopt;  // a library header, or a file beside the includer
  if (a.layer == Layer::kServer) {
    if (b.layer == Layer::kServer ||
        (b.layer == Layer::kPlatform && (b.folder == "log" || b.folder == "json")))
      return std::nullopt;
    return "the server uses only the platform's log and JSON";
  }
  if (b.layer == Layer::kServer)
    return "the app never includes the server";
  if (static_cast<int>(b.layer) > static_cast<int>(a.layer))
    return "an upward include";
  if (a.layer == Layer::kClient && b.layer == Layer::kClient && a.folder != b.folder) {
    if (a.folder == "foundation")
      return "the foundation lies below every client subsystem";
    if (b.folder != "foundation")
      return "client subsystems share only through the foundation";
  }
  return std::nullopt;
}

struct Include {
  std::string file;  // rooted as PlaceOf takes it
  int line;
  std::string target;
};

// The quoted includes of every source under `root`/`folder`; file names are rooted at
// `root`.
std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
      continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (std::regex_search(text, match, kInclude)) {
        out.push_back({fs::relative(entry.path(), root).generic_string(), line, match[1]});
      }
    }
  }
  return out;
}

std::vector<Include> AllIncludes() {
  const fs::path source_dir = MATKA_SOURCE_DIR;
  std::vector<Include> all = IncludesUnder(source_dir / "src", "");
  for (Include& include : IncludesUnder(source_dir, "server"))
    all.push_back(std::move(include));
  return all;
}

// Edges against the layer order, with their reasons.
TEST(IncludeLayersTest, EdgeRules) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"client/betting/bet_slip.cpp", "client/foundation/exchange.h", true},
      {"client/betting/bet_slip.cpp", "platform/ui/node.h", true},
      {"client/betting/bet_slip.cpp", "client/betting/bet_slip.h", true},
      {"client/betting/bet_slip.cpp", "simdjson.h", true},
      {"screens/lobby_screen.cpp", "client/markets/market_get.h", true},
      {"desktop/driver.cpp", "screens/client_app.h", true},
      {"server/core/app.cpp", "platform/log/log.h", true},
      {"server/core/app.cpp", "platform/json/json_writer.h", true},
      {"client/foundation/run_state.h", "client/betting/betting_state.h", false},
      {"client/markets/market_betting.cpp", "client/betting/manage_betting_panel.h", false},
      {"platform/ui/node.h", "client/foundation/app_context.h", false},
      {"client/account/login.h", "screens/screen_registry.h", false},
      {"screens/lobby_screen.cpp", "desktop/theme.h", false},
      {"desktop/driver.cpp", "server/core/app.h", false},
      {"server/core/app.cpp", "client/foundation/endpoints.h", false},
      {"server/core/app.cpp", "platform/net/http_client.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!EdgeFault(c.from, c.to).has_value(), c.allowed) << c.from << " -> " << c.to;
  }
}

// The sources as they stand keep to the layer order.
TEST(IncludeLayersTest, SourcesPointOneWay) {
  const std::vector<Include> includes = AllIncludes();
  ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << MATKA_SOURCE_DIR;
  for (const Include& include : includes) {
    if (const std::optional<std::string> fault = EdgeFault(include.file, include.target)) {
      ADD_FAILURE() << include.file << ":" << include.line << " includes \"" << include.target
                    << "\": " << *fault;
    }
  }
}

// The platform's modules include one another without a cycle, so each can be read and
// tested from the bottom up.
TEST(IncludeLayersTest, PlatformModulesFormNoCycle) {
  std::map<std::string, std::set<std::string>> uses;
  for (const Include& include : AllIncludes()) {
    const Place from = PlaceOf(include.file);
    const Place to = PlaceOf(include.target);
    if (from.layer == Place::Layer::kPlatform && to.layer == Place::Layer::kPlatform &&
        from.folder != to.folder) {
      uses[from.folder].insert(to.folder);
    }
  }
  // Depth-first search; a module met again while still on the path closes a cycle.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& module) {
    state[module] = 1;
    path.push_back(module);
    for (const std::string& next : uses[module]) {
      if (state[next] == 1) {
        std::string cycle;
        for (const std::string& step : path)
          cycle += step + " -> ";
        ADD_FAILURE() << "platform modules include each other: " << cycle << next;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[module] = 2;
  };
  for (const auto& [module, _] : uses) {
    if (state[module] == 0)
      visit(module);
  }
}

}  // namespace
