// A fresh per-user folder for one test: CANASTA_HOME points at it while the
// test runs, so nothing touches the real home.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace canasta::testing {

class TempHome {
 public:
  // Two random numbers in the folder name keep separate test runs apart. Any earlier CANASTA_HOME
  // is saved so the destructor can put it back.
  TempHome() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("canasta-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    const char* old = getenv("CANASTA_HOME");
    if (old) old_ = old, hadOld_ = true;
    setenv("CANASTA_HOME", dir_.c_str(), 1);
  }
  ~TempHome() {
    if (hadOld_)
      setenv("CANASTA_HOME", old_.c_str(), 1);
    else
      unsetenv("CANASTA_HOME");
    // The error_code overload of remove_all reports failure in ec instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& Dir() const { return dir_; }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when Write returns.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path dir_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace canasta::testing
