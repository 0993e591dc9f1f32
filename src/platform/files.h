#pragma once
// Numbered text data files, as the progress file uses them.

#include <cstdio>
#include <map>
#include <string>

namespace zel {

class DataFiles {
public:
  ~DataFiles();
  // Creates the file, or empties an existing one, for writing.
  bool createDataFile(int file, const std::string& path);
  // Opens for reading and writing; creates it empty when it does not exist.
  bool openDataFile(int file, const std::string& path);
  // Writes the text followed by CR LF.
  bool writeLine(int file, const std::string& text);
  // The next line; a line ends at CR, LF, CR LF or the end of the file; empty after the end.
  std::string readLine(int file);
  // Writes out what is buffered (and to the disk) and closes; false when any write failed.
  bool closeDataFile(int file);
  void closeAll();

private:
  struct Open {
    std::FILE* handle = nullptr;
    bool failed = false;
  };
  std::map<int, Open> open_;
};

} // namespace zel
