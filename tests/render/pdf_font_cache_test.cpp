// Where fontconfig found the faces is kept between runs in the user's cache folder: a run
// takes the answer from there without reading fontconfig's configuration, until anything
// the answer was made from changes. Each run here is the program started anew, on a
// fontconfig configuration of the test's own whose font folder holds only the bold face:
// regular text is then drawn with the bold file, until a change brings a regular face in
// sight. FC_DEBUG makes fontconfig tell on standard output when it reads its configuration.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "render/patched_font.h"
#include "render/pdf_poppler.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string fontconfigFile(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<fontconfig>\n" +
         body + "</fontconfig>\n";
}

std::string fontFolderElement(const fs::path& folder) {
  return "  <dir>" + folder.string() + "</dir>\n";
}

// One user's fonts and settings: the configuration in etc/, the only font folder fonts/
// with the bold face, more/ with the regular face that no configuration names yet, and
// the user's configuration, cache and home folders.
class FontSetting {
 public:
  explicit FontSetting(const fs::path& root) : root_(root) {
    fs::copy_file(installedFace("DejaVu Sans Mono:bold"), fonts() / "DejaVuSansMono-Bold.ttf");
    fs::copy_file(installedFace("DejaVu Sans Mono"), more() / "DejaVuSansMono.ttf");
    fs::create_directories(root_ / "etc/conf.d");
    fs::create_directories(root_ / "home");
    writeFile(root_ / "etc/fonts.conf", configuration(fontFolderElement(fonts())));
    writeFile(root_ / "SAMPLE.LDT", "TAX RETURN\r\n");
  }

  fs::path fonts() const { return made(root_ / "fonts"); }
  fs::path more() const { return made(root_ / "more"); }
  fs::path userConfiguration() const { return root_ / "config/fontconfig/fonts.conf"; }
  fs::path cacheFile() const { return root_ / "cache/nytax89/fonts"; }
  const fs::path& root() const { return root_; }

  // The configuration of etc/fonts.conf with `folders`, that includes etc/conf.d and the
  // user's own.
  std::string configuration(const std::string& folders) const {
    return fontconfigFile(folders + "  <include ignore_missing=\"yes\">" +
                          (root_ / "etc/conf.d").string() +
                          "</include>\n"
                          "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf"
                          "</include>\n");
  }

  struct Run {
    int status = -1;
    std::string errors;
    bool askedFontconfig = false;
    bool regularFace = false;  // the regular text drawn with the regular face
  };

  Run run(const std::string& configurationFile = "etc/fonts.conf") const {
    const fs::path out = made(root_ / "out");
    const std::string command =
        "cd " + quotedPath(out) + " && env -i HOME=" + quotedPath(root_ / "home") +
        " XDG_CACHE_HOME=" + quotedPath(root_ / "cache") +
        " XDG_CONFIG_HOME=" + quotedPath(root_ / "config") +
        " FONTCONFIG_FILE=" + quotedPath(root_ / configurationFile) + " FC_DEBUG=1024 " +
        quotedPath(NYTAX_BINARY) + " pdf " + quotedPath(root_ / "SAMPLE.LDT") +
        " --output OUT.PDF >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    Run result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.errors = fontBytes(out / "stderr.txt");
    result.askedFontconfig = fontBytes(out / "stdout.txt").find("config file") != std::string::npos;
    const std::vector<PdfFont> faces = pdfFonts(out / "OUT.PDF");
    result.regularFace = faces.size() == 1 && faces[0].name.find("Bold") == std::string::npos;
    fs::remove(out / "OUT.PDF");
    return result;
  }

 private:
  static fs::path made(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
  }

  fs::path root_;
};

// The cache is written only once every source is older than a change could hide in:
// the settings are made, then left to settle.
void letSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(3100)); }

TEST(PdfFontCacheTest, TheAnswerIsKeptUntilWhatItWasMadeFromChanges) {
  using Change = std::function<void(const FontSetting&)>;
  const struct {
    const char* what;
    Change change;
    bool regularFace;  // after the change
    const char* configurationFile = "etc/fonts.conf";
  } cases[] = {
      {"a font is added to the font folder",
       [](const FontSetting& s) {
         fs::copy_file(s.more() / "DejaVuSansMono.ttf", s.fonts() / "DejaVuSansMono.ttf");
       },
       true},
      {"a folder of fonts is made in the font folder",
       [](const FontSetting& s) { fs::copy(s.more(), s.fonts() / "more"); }, true},
      {"the configuration names another font folder",
       [](const FontSetting& s) {
         writeFile(s.root() / "etc/fonts.conf",
                   s.configuration(fontFolderElement(s.fonts()) + fontFolderElement(s.more())));
       },
       true},
      {"a file is added to an included configuration folder",
       [](const FontSetting& s) {
         writeFile(s.root() / "etc/conf.d/50-more.conf",
                   fontconfigFile(fontFolderElement(s.more())));
       },
       true},
      {"the user's own configuration is made",
       [](const FontSetting& s) {
         writeFile(s.userConfiguration(), fontconfigFile(fontFolderElement(s.more())));
       },
       true},
      {"FONTCONFIG_FILE names another configuration",
       [](const FontSetting& s) {
         writeFile(s.root() / "other.conf", fontconfigFile(fontFolderElement(s.more())));
       },
       true, "other.conf"},
      {"the cache is cut short",
       [](const FontSetting& s) {
         const std::string cache = fontBytes(s.cacheFile());
         writeFile(s.cacheFile(), cache.substr(0, cache.rfind("end")));
       },
       false},
      {"the cache's answer is not of this layout",
       [](const FontSetting& s) { writeFile(s.cacheFile(), "nytax89 font match 0\n"); }, false},
      {"a source's state in the cache is another",
       [](const FontSetting& s) {
         // The first source is the configuration file, which is there: its device number.
         std::string cache = fontBytes(s.cacheFile());
         const size_t state = cache.find("\nsource ") + 8;
         cache[state] = cache[state] == '1' ? '2' : '1';
         writeFile(s.cacheFile(), cache);
       },
       false},
      {"the cache is not text", [](const FontSetting& s) { writeFile(s.cacheFile(), "\x01\n"); },
       false},
      {"others may write the cache",
       [](const FontSetting& s) {
         fs::permissions(s.cacheFile(), fs::perms::group_write, fs::perm_options::add);
       },
       false},
      {"others may write the cache's folder",
       [](const FontSetting& s) {
         fs::permissions(s.cacheFile().parent_path(), fs::perms::others_write,
                         fs::perm_options::add);
       },
       false},
  };
  const fs::path folder = makeTempFolder();
  std::vector<FontSetting> settings;
  for (size_t i = 0; i < std::size(cases); ++i) {
    settings.emplace_back(folder / std::to_string(i));
  }
  letSettle();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const FontSetting& setting = settings[i];
    const FontSetting::Run first = setting.run();
    ASSERT_EQ(first.status, 0) << c.what << ": " << first.errors;
    EXPECT_TRUE(first.askedFontconfig) << c.what;
    EXPECT_FALSE(first.regularFace) << c.what;
    ASSERT_TRUE(fs::exists(setting.cacheFile())) << c.what;
    const FontSetting::Run second = setting.run();
    EXPECT_EQ(second.status, 0) << c.what << ": " << second.errors;
    EXPECT_FALSE(second.askedFontconfig) << c.what;
    EXPECT_FALSE(second.regularFace) << c.what;

    c.change(setting);
    const FontSetting::Run changed = setting.run(c.configurationFile);
    EXPECT_EQ(changed.status, 0) << c.what << ": " << changed.errors;
    EXPECT_EQ(changed.errors, "") << c.what;
    EXPECT_TRUE(changed.askedFontconfig) << c.what;
    EXPECT_EQ(changed.regularFace, c.regularFace) << c.what;
  }
  fs::remove_all(folder);
}

// Sources that changed shortly before fontconfig read them may change again unseen: their
// answer is not kept. A cache folder that cannot be made is no failure.
TEST(PdfFontCacheTest, NoAnswerIsKeptOfSettingsJustChangedOrWhereNoneCanBe) {
  const fs::path folder = makeTempFolder();
  const FontSetting blocked(folder / "blocked");
  writeFile(folder / "blocked/cache", "a file where the cache folder would be");
  letSettle();
  const FontSetting fresh(folder / "fresh");
  const FontSetting::Run first = fresh.run();
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_FALSE(fs::exists(fresh.cacheFile()));
  EXPECT_TRUE(fresh.run().askedFontconfig);

  const FontSetting::Run run = blocked.run();
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(blocked.run().askedFontconfig);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace nytax::testing
