// A real Prosody for the XMPP tests: its configuration, data, log and (for
// the encrypted case) a self-signed certificate in a temporary folder, c2s
// on a free loopback port with in-band registration and a conference
// component for the lobby. Started as a child in the foreground, waited for
// by polling its port, stopped at the end.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "cli_process.h"

namespace canasta::net::test {

inline constexpr const char* ProsodyDomain = "localhost";

// Runs a program with its output in log; its exit code, -1 when it could not run.
inline int RunQuietly(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t pid = fork();
  if (pid == 0) {
    freopen(log.c_str(), "a", stdout);
    freopen(log.c_str(), "a", stderr);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool ProgramFound(const std::string& name) {
  return RunQuietly({"sh", "-c", "command -v " + name}, "/dev/null") == 0;
}

class TProsody {
 public:
  // encrypted: the server offers TLS with a certificate no authority signed.
  explicit TProsody(bool encrypted = false) : port_(FreePort()) {
    dir_ = fs::temp_directory_path() /
           ("canasta-prosody-" + std::to_string(getpid()) + "-" + std::to_string(port_));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    if (!ProgramFound("prosody")) {
      ADD_FAILURE() << "prosody is not installed: scripts/setup installs it";
      return;
    }
    if (encrypted) MakeCertificate();
    WriteConfig(encrypted);
    pid_ = fork();
    if (pid_ == 0) {
      // A test run that is killed takes its server with it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      freopen((dir_ / "console.log").c_str(), "w", stdout);
      freopen((dir_ / "console.log").c_str(), "a", stderr);
      execlp("prosody", "prosody", "--config", Config().c_str(), nullptr);
      _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
      const int fd = RawConnect(port_);
      if (fd >= 0) {
        close(fd);
        ready_ = true;
        break;
      }
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ready_) ADD_FAILURE() << "prosody did not start; see " << (dir_ / "console.log");
  }
  ~TProsody() {
    Stop();
    fs::remove_all(dir_);
  }
  TProsody(const TProsody&) = delete;
  TProsody& operator=(const TProsody&) = delete;

  bool Ready() const { return ready_; }
  uint16_t Port() const { return port_; }
  // The tail of the sign-in command: the server on this machine.
  std::string Server() const { return std::string("127.0.0.1 ") + std::to_string(port_); }
  // An account made for the run.
  bool Register(const std::string& user, const std::string& password) {
    return RunQuietly(
               {"prosodyctl", "--config", Config(), "register", user, ProsodyDomain, password},
               dir_ / "prosodyctl.log") == 0;
  }
  // The server goes away (as a machine that stops).
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string Config() const { return (dir_ / "prosody.cfg.lua").string(); }

  void MakeCertificate() {
    RunQuietly({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                "/CN=localhost", "-keyout", (dir_ / "localhost.key").string(), "-out",
                (dir_ / "localhost.crt").string()},
               dir_ / "openssl.log");
  }

  void WriteConfig(bool encrypted) {
    std::ofstream cfg(Config());
    const std::string d = dir_.string();
    cfg << "run_as_root = true\n"
        << "pidfile = \"" << d << "/prosody.pid\"\n"
        << "data_path = \"" << d << "/data\"\n"
        << "certificates = \"" << d << "\"\n"
        << "interfaces = { \"127.0.0.1\" }\n"
        << "c2s_ports = { " << port_ << " }\n"
        << "c2s_direct_tls_ports = { }\nlegacy_ssl_ports = { }\n"
        << "s2s_ports = { }\ncomponent_ports = { }\nhttp_ports = { }\nhttps_ports = { }\n"
        << "log = { { levels = { min = \"info\" }, to = \"file\", filename = \"" << d
        << "/prosody.log\" } }\n"
        << "modules_enabled = { \"roster\", \"saslauth\", \"disco\", \"register\", \"ping\""
        << (encrypted ? ", \"tls\"" : "") << " }\n"
        << "modules_disabled = { \"s2s\", \"posix\"" << (encrypted ? "" : ", \"tls\"") << " }\n"
        << "allow_registration = true\n"
        << "min_seconds_between_registrations = 0\n"
        << "c2s_require_encryption = " << (encrypted ? "true" : "false") << "\n"
        << "authentication = \"internal_hashed\"\n";
    if (encrypted)
      cfg << "ssl = { key = \"" << d << "/localhost.key\", certificate = \"" << d
          << "/localhost.crt\" }\n";
    cfg << "VirtualHost \"" << ProsodyDomain << "\"\n"
        << "Component \"conference." << ProsodyDomain << "\" \"muc\"\n"
        << "  muc_room_default_public_jids = true\n";
  }

  fs::path dir_;
  uint16_t port_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace canasta::net::test
