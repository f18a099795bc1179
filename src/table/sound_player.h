// The sound player: event sounds and music through SDL2_mixer. It listens
// to the match events for the event sounds, plays the music that the
// jukebox chooses, and keeps quiet when there is no audio device.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/match_events.h"
#include "table/jukebox.h"
#include "table/sound_events.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace canasta {

class TRandom;

class TSoundPlayer : public QObject, public IMatchEvents {
  Q_OBJECT
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int ExitWaitMillis = 5000;

  // rng: the game's generator, for the choice among an event's files and
  // the jukebox order. dirs: where files named without a folder are found.
  TSoundPlayer(TRandom& rng, std::vector<std::string> dirs, QObject* parent = nullptr);
  ~TSoundPlayer() override;

  // Opens the audio device (once). Without one, sound stays unavailable and
  // every call below does nothing; the game runs on.
  bool Open();
  void Close();
  bool Available() const { return open_; }
  // The General MIDI soundfont the music uses; empty when none was found.
  const std::string& SoundFont() const { return soundFont_; }

  TSoundSettings Settings;
  TSoundEventTable Events = DefaultSoundEvents();
  TJukebox Jukebox;

  // IMatchEvents: the event's sound.
  void Sound(TSoundEvent event, int32_t selector) override;
  // One of the event's files, when sound is on. Returns at once.
  void PlaySoundEvent(int event);
  // Plays one file (a name without a folder is looked up); a file that
  // cannot be played is skipped. Returns false when nothing plays.
  bool PlayFile(const std::string& name);
  bool SoundPlaying() const;
  // Waits, handling events, until the event sound has ended or maxMillis
  // passed. A device that nobody hears (the dummy driver) is not waited for.
  void WaitForSound(int maxMillis);

  // Starts the next piece as the settings say, or stops the music. The
  // piece is loaded beside the window thread and starts when it is ready.
  void PlayMusic();
  void StopMusic();
  bool MusicPlaying() const;
  bool MusicLoading() const { return loading_; }
  // The file of the piece playing, empty when none.
  const std::string& MusicPlayingFile() const { return musicFile_; }
  // Told of every piece as it starts, on the window thread.
  std::function<void(const std::string& file)> MusicStarted;

  // Volumes 0..100, applied at once.
  void ApplyVolumes();
  // New options and files from the sound dialog. Music whose options are
  // unchanged plays on; otherwise it starts anew as they say, or stops.
  void TakeSettings(const TSoundSettings& settings, const TSoundEventTable& events);

 private:
  // Called on the window thread after a piece has ended.
  Q_INVOKABLE void MusicFinished();
  // Called on the window thread when the loader is done.
  Q_INVOKABLE void MusicLoaded(quint64 generation);
  void LoadNextPiece();
  static void MusicFinishedOnAudioThread();
  void FindSoundFont();

  TRandom& rng_;
  std::vector<std::string> dirs_;
  bool open_ = false;
  bool heard_ = false;  // false on the dummy driver
  std::string soundFont_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  std::string musicFile_;
  // The piece being loaded: the loader thread writes loaded_ and loadError_
  // before it posts MusicLoaded, which joins it before reading them.
  std::thread loader_;
  Mix_Music* loaded_ = nullptr;
  std::string loadError_;
  std::string loadingFile_;
  uint64_t loadGeneration_ = 0;
  size_t loadTries_ = 0;
  bool loading_ = false;
};

}  // namespace canasta
