// canasta-cli processes for loopback tests: each with its own home folder
// and port, driven line by line, and what the tests read from its state.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace canasta::net::test {

namespace fs = std::filesystem;

// A free port on the loopback interface, as the system hands one out.
inline uint16_t FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// One canasta-cli with its own home folder, driven line by line.
class TCliProcess {
 public:
  TCliProcess(uint16_t port, const std::string& name) {
    // Named by a hash: a player's name may be as long as a file name may be.
    home_ = fs::temp_directory_path() /
            ("canasta-net-" + std::to_string(std::hash<std::string>{}(name)) + "-" +
             std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      setenv("CANASTA_HOME", home_.c_str(), 1);
      setenv("CANASTA_PORT", std::to_string(port).c_str(), 1);
      execl(CANASTA_BIN_DIR "/canasta-cli", "canasta-cli", nullptr);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
    Command("option PlayerName " + name);
  }
  ~TCliProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(to_);
    close(from_);
    fs::remove_all(home_);
  }
  const fs::path& Home() const { return home_; }
  pid_t Pid() const { return pid_; }

  // Sends one command and returns its answer line ("" after silenceMs of silence).
  std::string Command(const std::string& line, int silenceMs = 10000) {
    const std::string l = line + "\n";
    if (write(to_, l.data(), l.size()) < 0) return {};
    std::string answer;
    for (;;) {
      pollfd p{from_, POLLIN, 0};
      if (poll(&p, 1, silenceMs) <= 0) return answer;
      char c;
      if (read(from_, &c, 1) != 1) return answer;
      if (c == '\n') return answer;
      answer += c;
    }
  }
  // Sends lines without waiting for their answers (a few hundred short
  // answers fit in the pipe unread).
  void Send(const std::string& lines) {
    for (size_t at = 0; at < lines.size();) {
      const ssize_t n = write(to_, lines.data() + at, lines.size() - at);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  fs::path home_;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

inline std::string Value(const std::string& json, const std::string& key) {
  const std::string k = "\"" + key + "\":";
  size_t at = json.find(k);
  if (at == std::string::npos) return "<missing " + key + ">";
  at += k.size();
  if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
  return json.substr(at, json.find_first_of(",}", at) - at);
}

// The number of cards in a pile of the state ("Stock", "OpponentHand", ...).
inline int CardCount(const std::string& json, const std::string& pile) {
  const size_t at = json.find("\"" + pile + "\":[");
  if (at == std::string::npos) return -1;
  int cards = 0;
  for (size_t i = json.find('[', at) + 1; i < json.size() && json[i] != ']'; ++i)
    if (json[i] == '{') ++cards;
  return cards;
}

// The card codes of a pile of canasta-cli's state, bottom first; {-1}
// when the state has no such pile.
inline std::vector<int> Codes(const std::string& json, const std::string& pile) {
  std::vector<int> codes;
  const size_t at = json.find("\"" + pile + "\":[");
  if (at == std::string::npos) return {-1};
  const size_t end = json.find(']', at);
  for (size_t c = json.find("\"Code\":", at); c < end; c = json.find("\"Code\":", c + 1))
    codes.push_back(std::atoi(json.c_str() + c + 7));
  return codes;
}

inline void Settle(TCliProcess& a, TCliProcess& b, int rounds = 3) {
  for (int i = 0; i < rounds; ++i) {
    a.Command("net wait 30");
    b.Command("net wait 30");
  }
}

// Lets p handle its network until its state shows key at value (a busy
// machine may need more than one short wait); false after rounds waits.
inline bool WaitForValue(TCliProcess& p, const std::string& key, const std::string& value,
                         int rounds = 100) {
  for (int round = 0; round < rounds; ++round) {
    p.Command("net wait 20");
    if (Value(p.Command("state"), key) == value) return true;
  }
  return false;
}

// A raw test peer on the server's port (blocking), -1 when refused.
inline int RawConnect(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace canasta::net::test
