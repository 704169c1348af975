#include <cstdio>

int main(int argc, char** argv) {
  std::fprintf(stderr, "usage: skengine FILE.bbf | FILE.dat\n");
  return argc > 1 ? 1 : 2;
}
