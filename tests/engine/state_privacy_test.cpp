// The game's state is the engine's own: outside code reads it through
// TGame::State() and changes it only through the engine's operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/game.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

static_assert(!std::is_convertible_v<TGame*, TGameState*>,
              "a game must not hand out its state to write");
static_assert(std::is_same_v<decltype(std::declval<const TGame&>().State()), const TGameState&>);

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The engine's helpers write through engine/state_access.h and the tests not
// yet converted through tests/support/state_writer.h: nobody else may.
TEST(StatePrivacy, OnlyTheEngineAndTestsWriteTheState) {
  const fs::path root = CANASTA_SOURCE_DIR;
  for (const char* folder : {"src", "tools", "bench", "fuzz"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      const std::string text = Text(p);
      const bool inEngine = p.parent_path() == root / "src" / "engine";
      EXPECT_TRUE(inEngine || text.find("\"engine/state_access.h\"") == std::string::npos) << p;
      EXPECT_EQ(text.find("MutableStateForTest"), std::string::npos) << p;
      EXPECT_EQ(text.find("support/state_writer.h\""), std::string::npos) << p;
    }
  }
}

// A position taken as a whole comes back as it was given; its cards lie
// where the game's own layout puts their columns.
TEST(LoadPosition, TakesThePositionAndLaysItOutInTheGamesLayout) {
  test::TableFixture f;
  f.SetPlayerHand(test::Cards("Kh Kd 5s"));
  f.SetPlayerMeld(7, test::Cards("8s 8c 8d"));
  const TGameState position = f.Game.State();

  f.Game.DealHand(false);
  f.Game.LoadPosition(position);
  EXPECT_EQ(f.Game.State().Player().Hand.Cards, position.Player().Hand.Cards);
  EXPECT_EQ(f.Game.State().Player().Melds.Cards, position.Player().Melds.Cards);
  EXPECT_EQ(f.Game.State().Stock.Cards, position.Stock.Cards);

  TLayout other = ComputeLayout(LayoutOf(f.Game).WindowSizeIndex == 0 ? 3 : 0);
  LayOut(f.Game, other);
  f.Game.LoadPosition(position);
  const TCard& meld = f.Game.State().Player().Melds.Cards[0];
  EXPECT_EQ(meld.Column, position.Player().Melds.Cards[0].Column);
  EXPECT_EQ(PlaceOf(f.Game, TPileKind::PlayerMelds, 0).X, other.ColumnX(meld.Column));
  EXPECT_EQ(CheckCardInvariant(f.Game.State()), "");
}

}  // namespace
}  // namespace canasta
