// showcase: draws every piece of src/ui on sample screens, to judge the look by.

#include <array>
#include <filesystem>

#include "engine/frame.h"
#include "engine/platform/png.h"
#include "engine/widgets/input_field.h"
#include "ui/controls.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook::ui {
namespace {

// Serves as the action of the buttons, since the screens are drawn and never touched.
void Nothing() {}

// Adds a page with its top bar and two counters, one without an action and one with, and returns
// it for the caller to fill below the bar.
Page& AddPage(Node& screen, std::string title, std::string icon) {
  auto& page = screen.Add<Page>();
  auto& bar = page.Add<TopBar>(Nothing, std::move(title), std::move(icon));
  bar.right().Add<CounterPill>("lightbulb", kHint, 250);
  bar.right().Add<CounterPill>("favorite", kHeart, 25).SetAction(Nothing);
  return page;
}

// Shows the option button in its three states at once: no verdict, right and wrong. BuildDialog
// also uses this screen, as the background of its dialog.
void BuildQuestion(Node& screen) {
  Page& page = AddPage(screen, "3/10", "pause");
  Node& timer = page.AddRow(kGap);
  timer.Add<Icon>("timer");
  timer.Add<ProgressBar>(kHint, kShade, 32).SetFill(0.7f);
  timer.Add<Label>("00:21", kNote);
  auto& card = page.Add<Card>({.height = kFill});
  card.Add<Emoji>("🪐", 170);
  card.Add<Label>("Which planet has the shortest day?", OnPaper(kQuestion));
  page.Add<OptionButton>("Mercury", Nothing);
  page.Add<OptionButton>("Jupiter", Nothing).ShowVerdict(true);
  page.Add<OptionButton>("Mars", Nothing).ShowVerdict(false);
  page.Add<OptionButton>("Venus", Nothing);
  Node& actions = page.AddRow(kGap);
  actions.Add<Button>({.width = kFill}, "Freeze · 10", Nothing, kPaper, "ac_unit");
  actions.Add<Button>({.width = kFill}, "Hint · 25", Nothing, kHint, "lightbulb");
}

void BuildBoard(Node& screen) {
  Page& page = AddPage(screen, "Level 4", "arrow_back");
  page.Add<Label>("Drag letters in to complete the words.", kNote);
  Node& board = page.Add<FitBox>({.height = kFill}).Add(Layout::Grid(4, 14));
  // Sixteen characters make four rows of four: CARD, A_E_, REA_ and D*RT. An underscore becomes a
  // slot, an asterisk a blocked tile and the rest letters, of which both E's get the hint colour.
  for (const char letter : std::string_view("CARDA_E_REA_D*RT")) {
    if (letter == '_') {
      board.Add<Slot>();
    } else if (letter == '*') {
      board.Add<Tile>("", Tile::kBlocked);
    } else {
      board.Add<Tile>(std::string(1, letter), letter == 'E' ? kHint : kPaper);
    }
  }
  auto& tray = page.Add<Tray>();
  // The last two texts are longer than a letter, to show how a tile copes with several.
  for (const char* text : {"A", "E", "R", "L", "S", "T", "WORD", "PIECES"}) tray.Add<Tile>(text);
  Node& actions = page.AddRow(kGap);
  actions.Add<Button>("Hint", Nothing, kHint, "lightbulb");
  actions.Add<Button>({.width = kFill}, "Check", Nothing).SetEnabled(false);
  screen.Add<Finger>({.at = Vec2{540, 800}});
}

void BuildControls(Node& screen) {
  Page& page = AddPage(screen, "Controls", "arrow_back");
  page.Add<Stars>().SetCount(2);
  auto& card = page.Add<Card>();
  Node& row = card.AddRow(kGap);
  row.Add<Badge>("🎓", 0);
  row.Add<ProgressBar>().SetFill(0.62f);
  row.Add<Mark>().Show(true);
  row.Add<Mark>().Show(false);
  card.Add<Toggle>("Highlight mistakes", true, nullptr);
  card.Add<Slider>(0.4f, nullptr);
  // The names are in Latin, Cyrillic and Japanese script, so the picture also shows whether the
  // font has their glyphs.
  card.Add<ToggleGroup>(std::vector<std::string>{"English", "Русский", "日本語"}, 0, nullptr);
  page.Add<InputField>().SetText("TYPED TEXT");
  page.AddSpacer();
  Node& actions = page.AddRow(kGap);
  actions.Add<IconButton>("home", Nothing, kPaper);
  actions.Add<IconButton>("replay", Nothing, kPaper);
  actions.Add<Button>({.width = kFill}, "Continue", Nothing);
  screen.Add<Toast>().Show("A toast says one short thing.");
}

// The question screen is built first so that the dialog, added after it to the same node, has
// something to cover.
void BuildDialog(Node& screen) {
  BuildQuestion(screen);
  auto& dialog = screen.Add<Dialog>(
      "💔", "Get Free Life",
      "A dialog: one picture, a title, a sentence or two, the main action last and widest.");
  dialog.AddCloseButton();
  dialog.AddButton("Watch video", Nothing, kAction, "smart_display");
  dialog.Open();
}

// Draws the four screens at one window size with a single engine, whose user folder is also where
// the pictures go. It stops at the first picture that cannot be saved.
bool DrawAll(const std::string& folder, Vec2 window) {
  Engine engine({.user_folder = folder});
  engine.SetWindowSize(window);
  engine.SetBackdrop(kBackdropTop, kBackdropBottom);
  int number = 0;
  for (const auto build : {BuildQuestion, BuildBoard, BuildControls, BuildDialog}) {
    Node& screen = engine.overlay().Add({.width = kFill, .height = kFill});
    build(screen);
    // Sixty ticks of a sixtieth of a second give whatever moves on the screen one second before
    // its picture is taken.
    for (int frame = 0; frame < 60; ++frame) engine.Tick(1.0f / 60);
    // The number follows the order of the builders, so the board is 2, and the window's height
    // keeps the pictures of the two sizes apart.
    const std::string path = fmt::format("{}/look-{}-{}.png", folder, window.y, ++number);
    if (!SavePng(CapturePicture(engine), path)) return false;
    // The overlay is shared by all four screens, so this one must go before the next is built.
    screen.Destroy();
  }
  return true;
}

}  // namespace
}  // namespace nook::ui

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: showcase FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  // A failure at the first size skips the second and gives status 1; a wrong number of arguments
  // gives 2.
  return nook::ui::DrawAll(argv[1], {540, 960}) && nook::ui::DrawAll(argv[1], {1080, 2400}) ? 0 : 1;
}
