// The SDL player: what it plays reaches the device (the disk driver writes
// the mixed samples to a file), the end of a piece brings the next one
// through the window thread, and everything is quiet without a device.
#include "table/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

const std::string SourceShare = CANASTA_SOURCE_DIR "/resources/share";

// Sets environment variables for one test and puts the old values back.
class TEnvironment {
 public:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? old : "", old != nullptr});
    setenv(name, value.c_str(), 1);
  }
  ~TEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had)
        setenv(it->name, it->value.c_str(), 1);
      else
        unsetenv(it->name);
    }
  }

 private:
  struct Saved {
    const char* name;
    std::string value;
    bool had;
  };
  std::vector<Saved> saved_;
};

// Handles events until done() or the time is up; false on time-out.
bool WaitUntil(const std::function<bool()>& done, int millis) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > millis) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

// Stereo 16-bit samples written by the disk driver from a byte offset on;
// counts those louder than a faint hiss.
int64_t LoudSamples(const std::string& file, std::uintmax_t from, std::uintmax_t to) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  std::vector<int16_t> samples((to - from) / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  samples.resize(static_cast<size_t>(in.gcount()) / sizeof(int16_t));
  int64_t loud = 0;
  for (int16_t s : samples) loud += (s > 1000 || s < -1000) ? 1 : 0;
  return loud;
}

std::uintmax_t WrittenBytes(const std::string& file) {
  std::error_code ec;
  const std::uintmax_t n = fs::file_size(file, ec);
  return ec ? 0 : n;
}

TEST(SoundPlayer, EventSoundAndMusicReachTheDevice) {
  QTemporaryDir tmp;
  const std::string output = tmp.filePath("audio.raw").toStdString();
  TEnvironment env;
  env.Set("SDL_AUDIODRIVER", "disk");
  env.Set("SDL_DISKAUDIOFILE", output);
  TRandom rng(3);
  TSoundPlayer player(rng, {SourceShare});
  ASSERT_TRUE(player.Open());
  ASSERT_FALSE(player.SoundFont().empty()) << "a General MIDI soundfont is installed by setup";

  // "Take Huge Pile" is the shortest of the shipped sounds.
  player.Settings.SoundVolume = TSoundSettings::MaxVolume;
  player.Settings.MusicVolume = TSoundSettings::MaxVolume;
  player.ApplyVolumes();
  player.Sound(TSoundEvent::TakeHugePile, 0);
  ASSERT_TRUE(player.SoundPlaying());
  // The exit's wait: cut short at its limit, else until the sound has ended.
  player.WaitForSound(50);
  EXPECT_TRUE(player.SoundPlaying());
  player.WaitForSound(TSoundPlayer::ExitWaitMillis);
  ASSERT_FALSE(player.SoundPlaying());
  const std::uintmax_t afterSound = WrittenBytes(output);
  EXPECT_GT(LoudSamples(output, 0, afterSound), 2000) << "the event sound was heard";

  player.Settings.MusicOn = true;
  player.Settings.MusicType = TSoundSettings::SingleFile;
  player.PlayMusic();
  ASSERT_TRUE(WaitUntil([&] { return player.MusicPlaying(); }, 10000));
  EXPECT_EQ(fs::path(player.MusicPlayingFile()).filename(), "ARCADIA.MID");
  // About half a second of music.
  ASSERT_TRUE(WaitUntil(
      [&] { return WrittenBytes(output) > afterSound + TSoundPlayer::SampleRate * 2; }, 10000));
  player.Close();
  EXPECT_GT(LoudSamples(output, afterSound, WrittenBytes(output)), 2000) << "the music was heard";
}

// A tenth of a second of a tone in a file named like a MIDI piece: the
// mixer knows music by its contents, and the synthesiser would add two
// seconds of ringing out to any MIDI piece.
void WriteShortPiece(const std::string& path) {
  constexpr uint32_t rate = 22050, samples = rate / 10;
  std::vector<int16_t> tone(samples);
  for (uint32_t i = 0; i < samples; ++i) tone[i] = (i / 25) % 2 ? 8000 : -8000;
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  u32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, samples * 2);
  out.write(reinterpret_cast<const char*>(tone.data()), samples * 2);
}

TEST(SoundPlayer, TheEndOfAPieceBringsTheNextOnTheWindowThread) {
  QTemporaryDir tmp;
  for (const char* name : {"one.mid", "two.mid"}) WriteShortPiece(tmp.filePath(name).toStdString());
  TRandom rng(5);
  TSoundPlayer player(rng, {SourceShare});
  ASSERT_TRUE(player.Open());
  player.Settings.MusicOn = true;
  player.Settings.JukeboxDir = tmp.path().toStdString();
  // The pieces are told as they start: the dummy device plays faster than
  // real time, so looking at what plays now could miss one.
  std::vector<std::string> started;
  player.MusicStarted = [&](const std::string& file) { started.push_back(file); };
  player.PlayMusic();
  ASSERT_TRUE(WaitUntil([&] { return started.size() >= 2; }, 10000));
  player.MusicStarted = nullptr;
  EXPECT_NE(started[0], started[1]) << "the second piece of two follows the first";
  for (const std::string& file : {started[0], started[1]})
    EXPECT_EQ(fs::path(file).parent_path(), fs::path(tmp.path().toStdString()));

  // Stopped by the program, the music stays stopped.
  player.StopMusic();
  QCoreApplication::processEvents();
  EXPECT_FALSE(player.MusicPlaying());
  EXPECT_EQ(player.MusicPlayingFile(), "");
  // Stopped while the piece is still loading, too.
  player.PlayMusic();
  player.StopMusic();
  WaitUntil([] { return false; }, 200);
  EXPECT_FALSE(player.MusicPlaying());
}

TEST(SoundPlayer, QuietWhenThereIsNothingToPlay) {
  QTemporaryDir tmp;
  const std::string broken = tmp.filePath("broken.wav").toStdString();
  std::ofstream(broken) << "not a wave";
  TRandom rng(1);
  TSoundPlayer player(rng, {tmp.path().toStdString()});

  // No device opened yet: nothing plays, nothing fails.
  player.Sound(TSoundEvent::Deal, 0);
  EXPECT_FALSE(player.SoundPlaying());
  player.PlayMusic();
  EXPECT_FALSE(player.MusicPlaying());

  ASSERT_TRUE(player.Open());  // the dummy driver of the tests
  EXPECT_FALSE(player.PlayFile(broken));
  EXPECT_FALSE(player.PlayFile("missing.wav"));
  player.Events[0].Files = {"missing.wav"};
  player.PlaySoundEvent(0);
  EXPECT_FALSE(player.SoundPlaying());
  player.Settings.MusicOn = true;
  player.Settings.JukeboxDir = tmp.path().toStdString();  // no pieces
  player.PlayMusic();
  EXPECT_FALSE(player.MusicLoading());
  EXPECT_FALSE(player.MusicPlaying());
  player.Settings.MusicType = TSoundSettings::SingleFile;
  player.Settings.MusicFile = broken;
  player.PlayMusic();
  ASSERT_TRUE(WaitUntil([&] { return !player.MusicLoading(); }, 10000));
  EXPECT_FALSE(player.MusicPlaying());

  // Sound off: a playable file stays silent too.
  player.Events[0].Files = {SourceShare + "/sounds/yeah.wav"};
  player.Settings.SoundOn = false;
  player.PlaySoundEvent(0);
  EXPECT_FALSE(player.SoundPlaying());
  player.Settings.SoundOn = true;
  player.PlaySoundEvent(0);
  EXPECT_TRUE(player.SoundPlaying());
  // Nobody hears the dummy device: the exit does not wait for it.
  QElapsedTimer clock;
  clock.start();
  player.WaitForSound(TSoundPlayer::ExitWaitMillis);
  EXPECT_LT(clock.elapsed(), 200);

  // One device for the program: a second player stays quiet.
  TSoundPlayer second(rng, {});
  EXPECT_FALSE(second.Open());
}

}  // namespace
}  // namespace canasta
