#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/data_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("matka-data-folder-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

// A missing folder is created with its parents and only its owner may enter it.
TEST_F(DataFolderTest, CreatesMissingFolderOwnerOnly) {
  auto opened = DataFolder::Open(root_ / "a" / "matka");
  ASSERT_TRUE(std::holds_alternative<DataFolder>(opened)) << std::get<std::string>(opened);
  const DataFolder& folder = std::get<DataFolder>(opened);
  EXPECT_TRUE(fs::is_directory(folder.Path()));
  EXPECT_EQ(fs::status(folder.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(folder.FilePath("profile.png"), root_ / "a" / "matka" / "profile.png");
}

// A path that names a file, or no path at all, is refused with a reason.
TEST_F(DataFolderTest, RefusesAFileAndAnEmptyPath) {
  std::ofstream(root_ / "plain") << "x";
  auto file = DataFolder::Open(root_ / "plain");
  ASSERT_TRUE(std::holds_alternative<std::string>(file));
  EXPECT_NE(std::get<std::string>(file).find("is not a folder"), std::string::npos);
  EXPECT_TRUE(std::holds_alternative<std::string>(DataFolder::Open("")));
}

// The default sits under the user's data home.
TEST(DataFolderDefaultTest, FollowsTheDataHome) {
  struct Case {
    const char* name;
    const char* home;
    const char* xdg;
    fs::path expected;
  } cases[] = {
      {"xdg set", "/home/u", "/data", "/data/matka"},
      {"xdg relative is ignored", "/home/u", "rel", "/home/u/.local/share/matka"},
      {"xdg unset", "/home/u", nullptr, "/home/u/.local/share/matka"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder::DefaultPath(c.home, c.xdg), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform
