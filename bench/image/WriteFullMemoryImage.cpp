// Writes the full 4095-byte memory to a file, for the program's
// --simulate-timer FILE when its upload is measured.
//   full_memory_image FILE
#include <cstdio>

#include "FullMemoryImage.h"
#include "files/FileIO.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: full_memory_image FILE\n", stderr);
    return 2;
  }
  if (!rc::WriteFileReplacing(argv[1], rc::FullMemoryImage())) {
    std::fprintf(stderr, "Cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
