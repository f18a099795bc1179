#include "table/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/random.h"

namespace canasta {

namespace {

// The one channel of the event sounds: a new event sound cuts the last one.
constexpr int EventChannel = 0;
constexpr int MixerChannels = 2;
constexpr int BufferSamples = 2048;
constexpr int SoundWaitStepMillis = 10;

// SDL_mixer has one music stream and one finished hook for the process; the
// player that opened the device owns them.
std::atomic<TSoundPlayer*> deviceOwner{nullptr};
// Set while the window thread halts the music itself: SDL_mixer calls the
// finished hook then too, and that end must not start the next piece.
std::atomic<bool> haltingMusic{false};

// General MIDI soundfonts of the Debian packages, the most complete first.
constexpr const char* SoundFontPaths[] = {
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
};

int MixerVolume(int32_t percent) {
  return static_cast<int>(percent) * MIX_MAX_VOLUME / TSoundSettings::MaxVolume;
}

}  // namespace

TSoundPlayer::TSoundPlayer(TRandom& rng, std::vector<std::string> dirs, QObject* parent)
    : QObject(parent), rng_(rng), dirs_(std::move(dirs)) {}

TSoundPlayer::~TSoundPlayer() {
  Close();
}

void TSoundPlayer::FindSoundFont() {
  // A soundfont named by the user for SDL_mixer wins.
  if (const char* env = std::getenv("SDL_SOUNDFONTS"); env && *env) {
    soundFont_ = env;
    return;
  }
  std::error_code ec;
  for (const char* path : SoundFontPaths) {
    if (std::filesystem::is_regular_file(path, ec)) {
      soundFont_ = path;
      Mix_SetSoundFonts(path);
      return;
    }
  }
  qInfo(
      "Canasta: no General MIDI soundfont found (looked in /usr/share/sounds/sf2 and "
      "/usr/share/soundfonts); the music stays silent. Install timgm6mb-soundfont or "
      "fluid-soundfont-gm to hear it.");
}

bool TSoundPlayer::Open() {
  if (open_) return true;
  TSoundPlayer* none = nullptr;
  if (!deviceOwner.compare_exchange_strong(none, this)) return false;
  // SDL would otherwise catch SIGINT and SIGTERM for an event queue that
  // nobody reads, and the program could no longer be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    qInfo("Canasta: no sound (%s)", SDL_GetError());
    deviceOwner = nullptr;
    return false;
  }
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0) {
    qInfo("Canasta: no sound (%s)", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOwner = nullptr;
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  heard_ = !(driver && std::strcmp(driver, "dummy") == 0);
  Mix_AllocateChannels(MixerChannels);
  Mix_ReserveChannels(1);
  Mix_HookMusicFinished(&TSoundPlayer::MusicFinishedOnAudioThread);
  FindSoundFont();
  open_ = true;
  ApplyVolumes();
  return true;
}

void TSoundPlayer::Close() {
  if (!open_) return;
  // No end of a piece may reach the window after this.
  Mix_HookMusicFinished(nullptr);
  StopMusic();
  Mix_HaltChannel(-1);
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  deviceOwner = nullptr;
}

void TSoundPlayer::Sound(TSoundEvent event, int32_t) {
  PlaySoundEvent(static_cast<int>(event));
}

void TSoundPlayer::PlaySoundEvent(int event) {
  if (!Settings.SoundOn || event < 0 || event >= SoundEventCount) return;
  const std::string file = PickSoundFile(Events[event], rng_);
  if (!file.empty()) PlayFile(file);
}

bool TSoundPlayer::PlayFile(const std::string& name) {
  if (!open_) return false;
  const std::string path = FindDataFile(name, SoundsFolder, dirs_);
  Mix_HaltChannel(EventChannel);
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (!chunk_) return false;
  return Mix_PlayChannel(EventChannel, chunk_, 0) == EventChannel;
}

bool TSoundPlayer::SoundPlaying() const {
  return open_ && Mix_Playing(EventChannel) != 0;
}

void TSoundPlayer::WaitForSound(int maxMillis) {
  if (!heard_) return;
  QElapsedTimer clock;
  clock.start();
  while (SoundPlaying() && clock.elapsed() < maxMillis) {
    // Painting goes on; clicks and keys wait, as the window is closing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, SoundWaitStepMillis);
    QThread::msleep(SoundWaitStepMillis);
  }
}

void TSoundPlayer::StopMusic() {
  // A piece still loading is dropped on arrival.
  ++loadGeneration_;
  if (loader_.joinable()) loader_.join();
  loading_ = false;
  if (loaded_) Mix_FreeMusic(loaded_);
  loaded_ = nullptr;
  if (!music_) return;
  haltingMusic = true;
  Mix_HaltMusic();
  haltingMusic = false;
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicFile_.clear();
}

bool TSoundPlayer::MusicPlaying() const {
  return open_ && music_ && Mix_PlayingMusic() != 0;
}

void TSoundPlayer::PlayMusic() {
  StopMusic();
  if (!open_) return;
  // A piece that cannot be played counts as missing: the next one is tried,
  // as many times as the list is long, so a folder of broken files ends in silence.
  loadTries_ = std::max<size_t>(1, Jukebox.JukeboxList.size() + 1);
  LoadNextPiece();
}

void TSoundPlayer::LoadNextPiece() {
  const std::string file = Jukebox.NextPiece(Settings, dirs_, rng_);
  if (file.empty()) return;
  // The synthesiser reads its soundfont for every piece, which takes a
  // noticeable moment: that happens beside the window thread.
  loading_ = true;
  loadingFile_ = file;
  const uint64_t generation = ++loadGeneration_;
  loader_ = std::thread([this, file, generation] {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    loadError_ = music ? std::string() : std::string(Mix_GetError());
    loaded_ = music;
    QMetaObject::invokeMethod(this, "MusicLoaded", Qt::QueuedConnection,
                              Q_ARG(quint64, generation));
  });
}

void TSoundPlayer::MusicLoaded(quint64 generation) {
  if (generation != loadGeneration_ || !loading_) return;
  loader_.join();
  loading_ = false;
  Mix_Music* music = loaded_;
  loaded_ = nullptr;
  if (!music) {
    qInfo("Canasta: cannot play %s (%s)", loadingFile_.c_str(), loadError_.c_str());
    if (Settings.MusicType != TSoundSettings::SingleFile && --loadTries_ > 0) LoadNextPiece();
    return;
  }
  // The single file repeats without a gap; a jukebox piece plays once and
  // its end brings the next.
  const int loops = Settings.MusicType == TSoundSettings::SingleFile ? -1 : 0;
  if (Mix_PlayMusic(music, loops) != 0) {
    Mix_FreeMusic(music);
    return;
  }
  music_ = music;
  musicFile_ = loadingFile_;
  if (MusicStarted) MusicStarted(musicFile_);
}

void TSoundPlayer::MusicFinishedOnAudioThread() {
  // SDL's audio thread: only a queued call to the window thread.
  if (haltingMusic) return;
  if (TSoundPlayer* p = deviceOwner.load())
    QMetaObject::invokeMethod(p, "MusicFinished", Qt::QueuedConnection);
}

void TSoundPlayer::MusicFinished() {
  // The music may have been stopped or changed since the end was posted.
  if (!open_ || !music_ || loading_ || Mix_PlayingMusic()) return;
  PlayMusic();
}

void TSoundPlayer::TakeSettings(const TSoundSettings& settings, const TSoundEventTable& events) {
  const TSoundSettings old = Settings;
  Settings = settings;
  Events = events;
  ApplyVolumes();
  // Another folder, or coming back to the jukebox, starts a new shuffle.
  if (old.MusicType != settings.MusicType || old.JukeboxDir != settings.JukeboxDir) Jukebox.Reset();
  const bool musicChanged =
      old.MusicOn != settings.MusicOn || old.MusicType != settings.MusicType ||
      old.MusicFile != settings.MusicFile || old.JukeboxDir != settings.JukeboxDir;
  if (musicChanged || (!MusicPlaying() && !loading_)) PlayMusic();
}

void TSoundPlayer::ApplyVolumes() {
  if (!open_) return;
  Mix_Volume(EventChannel, MixerVolume(Settings.SoundVolume));
  Mix_VolumeMusic(MixerVolume(Settings.MusicVolume));
}

}  // namespace canasta
