// Every dialog over a table of each window size, on each of its pages and in
// each state that changes its texts: every label, check box, radio button,
// push button and group title shows whole, and the dialog is wide enough for
// its title in a window manager's frame.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/chat_window.h"
#include "app/customize_dialog.h"
#include "app/deck_dialog.h"
#include "app/help_about.h"
#include "app/ladder_dialog.h"
#include "app/language.h"
#include "app/players_page.h"
#include "app/records_dialogs.h"
#include "app/result_mail_prompt.h"
#include "app/rule_differences_window.h"
#include "app/rules_dialog.h"
#include "app/sound_dialog.h"
#include "app/upgrade_dialog.h"
#include "app_test_util.h"
#include "engine/random.h"
#include "layout/layout.h"
#include "local_web_site.h"
#include "network/connect_dialog_qt.h"
#include "network/rule_differences.h"
#include "online/url_opener.h"
#include "records/records.h"
#include "storage/settings_store.h"
#include "support/match_result.h"
#include "table/dialog_title.h"
#include "table/scoring_dialogs.h"
#include "table/sound_player.h"

namespace canasta {
namespace {

QString Describe(const QWidget& w, const QString& text) {
  // Builds the failure text from the widget's class, its text and its current width.
  return QString("%1 \"%2\" (%3 wide)").arg(w.metaObject()->className(), text).arg(w.width());
}

// The width a push button needs for its text: the style's margins around it
// (measured on a wide text, past the style's least button width).
int PushButtonTextWidth(const QPushButton& b) {
  // Builds the style option as the button would draw itself, so the style adds the same margins.
  QStyleOptionButton option;
  option.initFrom(&b);
  option.text = b.text();
  // Some styles leave room for a default-button frame, so the feature must match the button's own
  // setting.
  if (b.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  constexpr int Wide = 1000;
  // TextShowMnemonic measures the text as shown, without the '&' markers.
  const QSize text = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
  // Measuring around a 1000-wide content keeps the result above any least button width, so
  // subtracting 1000 leaves only the margins: a result of 1014 means 14 pixels of margin added to
  // the text's width.
  const int margins =
      b.style()
          ->sizeFromContents(QStyle::CT_PushButton, &option, {Wide, text.height()}, &b)
          .width() -
      Wide;
  return text.width() + margins;
}

// The texts of top's widgets, as now shown, that do not show whole.
QStringList CutTexts(QWidget& top) {
  QStringList cut;
  // Walks every descendant; those hidden from top, such as other tab pages, are skipped by the
  // check below.
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&top)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().isEmpty()) continue;
      // A word-wrapped label fits if the height it needs at its width is no more than its height;
      // any other label must be as wide as its size hint.
      const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                      : l->sizeHint().width() <= l->width();
      if (!fits) cut << Describe(*l, l->text());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      auto* b = static_cast<QAbstractButton*>(w);
      if (b->sizeHint().width() > b->width()) cut << Describe(*b, b->text());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      // Buttons without text have nothing to cut.
      if (b->text().isEmpty()) continue;
      if (PushButtonTextWidth(*b) > b->width()) cut << Describe(*b, b->text());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      // The group box's least size hint includes its title.
      if (!g->title().isEmpty() && g->minimumSizeHint().width() > g->width())
        cut << Describe(*g, g->title());
    }
  }
  // The dialog must be at least as wide as WidthForTitle reports for its title in a frame.
  if (top.width() < WidthForTitle(top.windowTitle()))
    cut << Describe(top, "title " + top.windowTitle());
  return cut;
}

// Shows top laid out and checks it, on every page of its tab widgets.
void ExpectWhole(QWidget& top, const std::string& what) {
  // Tags every failure below with the dialog and state being checked.
  SCOPED_TRACE(what);
  top.show();
  // Lets the layout settle after show before widths are read.
  QCoreApplication::processEvents();
  std::vector<QTabWidget*> tabs;
  for (QTabWidget* t : top.findChildren<QTabWidget*>()) tabs.push_back(t);
  auto check = [&](const QString& page) {
    // Switching tabs lays the page out again, so events are processed before each check.
    QCoreApplication::processEvents();
    const QStringList cut = CutTexts(top);
    EXPECT_TRUE(cut.isEmpty()) << page.toStdString() << ": " << cut.join("; ").toStdString();
  };
  // A dialog without tabs is checked once; otherwise each page of each tab widget in turn.
  if (tabs.empty()) check("");
  for (QTabWidget* t : tabs)
    for (int i = 0; i < t->count(); ++i) {
      t->setCurrentIndex(i);
      check("page " + t->tabText(i));
    }
}

// A modal dialog that a command opens: checked once it shows, then closed.
template <typename T>
void ExpectWholeModal(const std::string& what, const std::function<void()>& command) {
  bool seen = false;
  // The handler is registered before the command, because the modal dialog blocks until it closes;
  // rejecting it lets the command return.
  OnNextModal<T>([&](T& d) {
    ExpectWhole(d, what);
    seen = true;
    d.reject();
  });
  command();
  // Fails if the command never opened a dialog of type T.
  EXPECT_TRUE(seen) << what;
}

// Reports every link as opened without opening anything.
struct TNoOpener : IUrlOpener {
  bool Open(const std::string&) override { return true; }
};

THandResult Hand(bool network) {
  THandResult h;
  h.Network = network;
  // Network hands carry both players' names, local ones the word "Computer", so the dialogs are
  // checked with each text.
  h.PlayerName = network ? "Bartholomew" : "";
  h.OpponentName = network ? "Maximilian" : "Computer";
  // Three-digit and negative figures give the score tables their widest cells.
  h.Player = {{{12, 230}, {2, -25}, {1, 500}, {1, 100}, {0, 100}, {0, 905}}};
  h.Opponent = {{{8, 120}, {6, -85}, {0, 0}, {0, 0}, {0, 0}, {0, 35}}};
  return h;
}

// In each language the program speaks.
struct DialogTextFitTest : testing::TestWithParam<const char*>, TTempHome {
  SettingsStore Store{""};
  TRandom Rng{1};
  TSoundPlayer Player{Rng, {}};
  TPlayers Players;
  QWidget Table;  // the main window the dialogs belong to
  DialogTextFitTest() {
    // The parameter's language is installed before any dialog is built and removed in the
    // destructor.
    InstallLanguage(ChosenLocale(GetParam()));
    Players.List = {{"Bartholomew"}, {"Ann"}};
    Players.CurrentPlayer = 0;
    // A fixed address makes the connect dialog's text the same on every machine; the destructor
    // restores OwnAddresses.
    net::TfmConnect::AddressSource = [] { return QStringList{"192.168.100.107"}; };
  }
  ~DialogTextFitTest() override {
    net::TfmConnect::AddressSource = net::OwnAddresses;
    RemoveLanguage();
  }

  // Runs check with the table at each window size.
  void AtEverySize(const std::function<void(const std::string& size)>& check) {
    // The last entry only marks wider screens.
    for (size_t s = 0; s + 1 < WindowSizes.size(); ++s) {
      // Every dialog is made with Table as its parent, so Table takes each window size in turn;
      // check gets a label such as "800x600".
      Table.resize(WindowSizes[s].Width, WindowSizes[s].Height);
      Table.show();
      check(std::to_string(WindowSizes[s].Width) + "x" + std::to_string(WindowSizes[s].Height));
    }
  }
};

TEST_P(DialogTextFitTest, OptionsDialogs) {
  AtEverySize([&](const std::string& size) {
    for (bool inGame : {false, true})
      for (int goOut : {0, 1}) {
        TfmRules d(Store, HoyleRules(), inGame, 0, &Table);
        d.rgGoOut->SetItemIndex(goOut);
        // Calling the click handler after setting the index makes the dialog react to the go-out
        // choice as a user's click would.
        d.rgGoOutClick();
        ExpectWhole(d, size + " rules" + (inGame ? " in a game" : "") +
                           (goOut ? " two canastas" : " one canasta"));
      }
    for (bool inGame : {false, true}) {
      TCustomizeValues v;
      v.GameInProgress = inGame;
      TfmCustomize d(
          Store, v, Players, [] { return QStringList{"svg-dondorf"}; }, ScreenPage, &Table);
      ExpectWhole(d, size + " customize" + (inGame ? " in a game" : ""));
    }
    {
      TfmDeck d(Store, &Table);
      ExpectWhole(d, size + " card back");
      TfmPattern p(0, &Table);
      ExpectWhole(p, size + " card back pattern");
    }
    {
      TfmSound d(Store, Player, &Table);
      ExpectWhole(d, size + " sound");
    }
    {
      TfmLadder d(&Table);
      ExpectWhole(d, size + " ladder");
    }
  });
}

TEST_P(DialogTextFitTest, RecordsDialogs) {
  AtEverySize([&](const std::string& size) {
    // Both highscore types are checked, since their captions differ.
    for (int type : {HandHighscore, MatchHighscore}) {
      TfmHighscores d(Store, 0, type, 0, &Table);
      ExpectWhole(d, size + " highscores");
    }
    {
      TfmWinRatio d(Store, Players, &Table);
      ExpectWhole(d, size + " win ratio");
    }
    {
      TfmMatchHistory d(Store, &Table);
      ExpectWhole(d, size + " match history");
    }
    {
      TfmSelectPlayer d(Players, &Table);
      ExpectWhole(d, size + " select player");
    }
    // The name prompts of the highscores and the players page.
    for (const char* caption :
         {HandHighscoreCaption, MatchHighscoreCaption, "New Player", "Rename Player"})
      ExpectWholeModal<QInputDialog>(size + " prompt " + caption, [&] {
        AskText(&Table, caption, "Enter your name:", "Bartholomew");
      });
    ExpectWholeModal<QInputDialog>(size + " result mail", [&] {
      TNoOpener opener;
      // An empty result is enough to open the mail prompt; the opener stub keeps links from
      // leaving the test.
      SendResultMail(&Table, {}, opener);
    });
  });
}

TEST_P(DialogTextFitTest, GameAndNetworkDialogs) {
  AtEverySize([&](const std::string& size) {
    for (bool network : {false, true}) {
      TfmScoring scoring(Hand(network), &Table);
      ExpectWhole(scoring, size + " scoring");
      TfmDetails details(Hand(network), &Table);
      ExpectWhole(details, size + " details");
      const TMatchResult m =
          MatchResult(5230, 4115, "Congratulations Bartholomew! You beat Maximilian.",
                      "Bartholomew", "Maximilian", network);
      TfmGameOver over(m, &Table);
      ExpectWhole(over, size + " game over");
    }
    for (bool serve : {false, true}) {
      // Both roles are checked, since the dialog's texts change with the chosen role.
      net::TfmConnect d(Store, "Bartholomew", &Table);
      (serve ? d.rbServer : d.rbClient)->click();
      ExpectWhole(d, size + (serve ? " connect as server" : " connect as client"));
      // Rejected explicitly before the dialog is destroyed.
      d.reject();
    }
    {
      net::TfmTryConnect d("Trying to (re)connect to 192.168.100.107...", &Table);
      ExpectWhole(d, size + " connecting");
    }
    {
      TfmRuleDifferences d(&Table);
      net::TRuleComparison comparison;
      TRules theirs = HoyleRules();
      // Default rules against Hoyle's with one canasta give the window differences to list.
      theirs.NumberOfCanastas = 1;
      d.ShowDifferences(comparison.Compare(TRules{}, theirs));
      ExpectWhole(d, size + " rule differences");
    }
    {
      TfmChat chat(Store, {0, 0}, {1280, 1024}, false, &Table);
      ExpectWhole(chat, size + " chat");
    }
    // The About box is caught as a plain QDialog.
    ExpectWholeModal<QDialog>(size + " about", [&] { ShowAbout(&Table); });
  });
}

TEST_P(DialogTextFitTest, UpgradeDialogWithEachAnswer) {
  struct Case {
    int status;
    QByteArray body;
  } cases[] = {{200, "4.17"}, {200, "4.16.1.5"}, {200, "<html>"}, {404, ""}, {500, ""}};
  AtEverySize([&](const std::string& size) {
    for (const Case& c : cases) {
      test::TLocalWebSite site;
      site.Answer(c.status, c.body);
      TNoOpener opener;
      TfmCheckUpgrade d(opener, &Table);
      // The upgrade check answers asynchronously; the texts are checked only once the local site
      // has replied, or after 5 seconds at most.
      ASSERT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, 5000));
      ExpectWhole(d, size + " upgrade " + c.body.toStdString());
    }
  });
}

// Runs every test once per language the program ships.
INSTANTIATE_TEST_SUITE_P(Languages, DialogTextFitTest,
                         testing::Values("en", "es", "pt_BR", "de", "fr", "it"));

}  // namespace
}  // namespace canasta
