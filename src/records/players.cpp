/*
 * Loads and saves the local players as numbered settings entries of the form "name,wins,losses",
 * formats a win ratio and counts finished matches. The order matters: saving writes the current
 * player first, and reading makes the first entry current again, so the current player survives a
 * restart.
 */
#include "records/players.h"

#include <charconv>

#include "storage/settings_keys.h"

namespace canasta {

namespace {

std::string NameKey(int n) {
  return NumberedPath(setting::PlayerName.Path, n);
}

// Text that does not parse leaves 0, and a negative count becomes 0, so a damaged entry never
// yields a negative count.
int32_t ToCount(std::string_view text) {
  int32_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v < 0 ? 0 : v;
}

std::string Entry(const TPlayer& p) {
  return p.Name + "," + std::to_string(p.Ratio->Wins) + "," + std::to_string(p.Ratio->Losses);
}

}  // namespace

std::string TPlayers::CurrentName() const {
  return HasCurrent() ? List[CurrentPlayer].Name : NoPlayerName;
}

TWinRatio* TPlayers::Current() {
  return HasCurrent() ? List[CurrentPlayer].Ratio.get() : nullptr;
}

int TPlayers::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < List.size(); ++i)
    if (List[i].Name == name) return static_cast<int>(i);
  return -1;
}

TPlayers ReadPlayers(const SettingsStore& store) {
  TPlayers players;
  // Reading stops at the first empty value, so a gap in the numbering ends the list.
  for (int n = 1;; ++n) {
    const std::string value = store.ReadSetting(NameKey(n), setting::PlayerName.Default);
    if (value.empty()) break;
    TPlayer p;
    const size_t first = value.find(',');
    p.Name = value.substr(0, first);
    // A value with no comma is all name, and its counts stay 0.
    if (first != std::string::npos) {
      const std::string_view rest = std::string_view(value).substr(first + 1);
      const size_t second = rest.find(',');
      p.Ratio->Wins = ToCount(rest.substr(0, second));
      if (second != std::string_view::npos) p.Ratio->Losses = ToCount(rest.substr(second + 1));
    }
    players.List.push_back(std::move(p));
  }
  players.CurrentPlayer = players.List.empty() ? -1 : 0;
  return players;
}

void SavePlayers(SettingsStore& store, const TPlayers& players) {
  // A shorter list must not leave old entries behind to be read back.
  store.DeleteKey(setting::PlayerNames);
  int n = 1;
  if (players.HasCurrent())
    store.WriteSetting(NameKey(n++), Entry(players.List[players.CurrentPlayer]));
  for (size_t i = 0; i < players.List.size(); ++i)
    if (static_cast<int>(i) != players.CurrentPlayer)
      store.WriteSetting(NameKey(n++), Entry(players.List[i]));
}

bool IsValidPlayerName(const std::string& name) {
  return name.find(',') == std::string::npos;
}

std::string WinRatioText(const TWinRatio& r) {
  // The sum is taken in 64 bits so that two large counts cannot overflow.
  const int64_t played = int64_t{r.Wins} + r.Losses;
  if (played <= 0) return "?";
  const int64_t scaled = int64_t{r.Wins} * 100;
  int64_t percent = scaled / played;
  const int64_t rest2 = (scaled % played) * 2;
  // A remainder of exactly half rounds to the even neighbour. For example, 3 wins in 40: 300/40
  // gives 7, rest2 is 40, which equals played, and 7 is odd, so the result is 8%.
  if (rest2 > played || (rest2 == played && percent % 2 == 1)) ++percent;
  return std::to_string(percent) + "%";
}

void CountMatch(TPlayers& players, int32_t playerScore, int32_t opponentScore) {
  TWinRatio* r = players.Current();
  if (!r) return;
  if (playerScore > opponentScore) ++r->Wins;
  if (playerScore < opponentScore) ++r->Losses;
}

}  // namespace canasta
