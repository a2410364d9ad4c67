/*
 * Drags tiles between seats and drop slots, and between each other, and compares their rectangles
 * before and after. A slot takes one tile and reports its content when that changes, while swap
 * tiles trade places and report their new values by index. A tile dropped where it cannot stay
 * goes back to the place it last held.
 */
#include "core/kits/drag_and_drop.h"

#include <gtest/gtest.h>

#include "engine/services/audio.h"
#include "playtest/driver.h"

namespace nook {
namespace {

constexpr Vec2 kNowhere{540, 60};

Node& AddSeat(Node& row) { return row.Add({.width = 120, .height = 120}); }

class DragAndDrop : public testing::Test {
 protected:
  void Drag(const playtest::Target& from, const playtest::Target& to) {
    driver.Drag(from, to);
    // Gives the tile time to finish its move before rectangles are compared.
    driver.Wait(0.6f);
  }

  playtest::Driver driver;
  Node& page = driver.Show().AddColumn(100);
  // The members from here build on one another, so their order is also the order of construction.
  Node& zone = page.Add<DropZoneController>({.name = "Zone"}, Layout::Row(300));
  DropItemController& left = zone.Add<DropItemController>({.width = 200, .height = 200});
  DropItemController& right = zone.Add<DropItemController>({.width = 200, .height = 200});
  Node& row = page.AddRow(20);
};

TEST_F(DragAndDrop, ATileLandsInAFreeSlotAndOtherwiseGoesHome) {
  auto& a = AddSeat(row).Add<DragItemController>("A");
  auto& b = AddSeat(row).Add<DragItemController>("B");
  const Rect home_of_a = a.WorldRect();
  const Rect home_of_b = b.WorldRect();
  std::vector<std::string> reports;
  left.on_changed = [&] { reports.push_back(left.data()); };

  Drag(a, left);
  EXPECT_EQ(a.WorldRect(), left.WorldRect());
  EXPECT_EQ(driver.engine().audio().TimesPlayed("Drop"), 1);
  EXPECT_EQ(b.WorldRect(), home_of_b);
  // Three ways to miss: a slot already taken by the other tile, a point of the zone itself, and a
  // point outside.
  for (const playtest::Target& miss : {playtest::Target(a), {zone.WorldPosition()}, {kNowhere}}) {
    Drag(b, miss);
    EXPECT_EQ(b.WorldRect(), home_of_b);
  }

  // The target is 8 units left of the slot's edge, yet the tile must still land there.
  Drag(a, right.WorldRect().origin() + Vec2{-8, 50});
  EXPECT_EQ(right.data(), "A");
  Drag(a, kNowhere);
  EXPECT_FALSE(right.isOccupied());
  EXPECT_EQ(a.WorldRect(), home_of_a);
  // The left slot reports once when filled and once when emptied; the failed drops of the other
  // tile cause no report.
  EXPECT_EQ(reports, (std::vector<std::string>{"A", ""}));
}

TEST_F(DragAndDrop, ATileWhoseSeatIsGoneGoesToo) {
  Node& seat = AddSeat(row);
  const Handle tile(&seat.Add<DragItemController>("A"));
  driver.Press(*tile);
  driver.MoveTo(kNowhere);
  // The seat goes in mid-drag, so on release the tile has no home to return to and must be
  // destroyed, not left on the screen.
  seat.Destroy();
  driver.Release();
  EXPECT_FALSE(tile);
}

TEST_F(DragAndDrop, SwapTilesExchangePlacesOrGoBack) {
  std::vector<std::pair<int, std::string>> reports;
  const auto report = [&](int index, const std::string& value) {
    reports.emplace_back(index, value);
  };
  auto& a = AddSeat(row).Add<Draggable>(2, "A", report);
  auto& b = AddSeat(row).Add<Draggable>(5, "B", report);
  const Rect first = a.WorldRect();
  const Rect second = b.WorldRect();

  Drag(a, b);
  // Indices belong to places: place 2 now holds "B" and place 5 holds "A".
  EXPECT_EQ(reports, (decltype(reports){{2, "B"}, {5, "A"}}));
  EXPECT_EQ(b.WorldRect(), first);
  Drag(a, kNowhere);
  // Home is now the place gained by the swap, not the one the tile began in.
  EXPECT_EQ(a.WorldRect(), second);
  EXPECT_EQ(a.index(), 5);
}

}  // namespace
}  // namespace nook
