/*
 * Maps caller-chosen file numbers to open C streams, each with a failure flag that stays set.
 * Creating or opening under a number first closes whatever it held. Closing flushes, syncs to disk
 * and reports any failure seen since the file was opened.
 */
#include "platform/files.h"

#include <unistd.h>

namespace zel {

DataFiles::~DataFiles() { closeAll(); }

bool DataFiles::createDataFile(int file, const std::string& path) {
  closeDataFile(file);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  open_[file] = Open{f, false};
  return true;
}

bool DataFiles::openDataFile(int file, const std::string& path) {
  closeDataFile(file);
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  // r+b fails on a missing file, so w+b then creates it; an existing file never reaches w+b and
  // keeps its contents.
  if (!f) f = std::fopen(path.c_str(), "w+b");
  if (!f) return false;
  open_[file] = Open{f, false};
  return true;
}

bool DataFiles::writeLine(int file, const std::string& text) {
  auto it = open_.find(file);
  if (it == open_.end()) return false;
  Open& o = it->second;
  // Once set the flag stays set, so later good writes still return false and the close reports the
  // failure.
  if (std::fwrite(text.data(), 1, text.size(), o.handle) != text.size() || std::fputs("\r\n", o.handle) < 0)
    o.failed = true;
  return !o.failed;
}

std::string DataFiles::readLine(int file) {
  auto it = open_.find(file);
  if (it == open_.end()) return {};
  std::FILE* f = it->second.handle;
  std::string line;
  for (;;) {
    const int c = std::fgetc(f);
    if (c == EOF) break;
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::fgetc(f);
      // CR then LF is one line end; any other byte after CR is pushed back for the next read.
      if (next != '\n' && next != EOF) std::ungetc(next, f);
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return line;
}

bool DataFiles::closeDataFile(int file) {
  auto it = open_.find(file);
  if (it == open_.end()) return true;
  Open o = it->second;
  // The entry is removed before flushing, so the number is free again even when closing fails.
  open_.erase(it);
  bool ok = !o.failed && std::fflush(o.handle) == 0 && fsync(fileno(o.handle)) == 0;
  if (std::fclose(o.handle) != 0) ok = false;
  return ok;
}

void DataFiles::closeAll() {
  while (!open_.empty()) closeDataFile(open_.begin()->first);
}

} // namespace zel
