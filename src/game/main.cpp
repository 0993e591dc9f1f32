/*
 * Runs the game through an SDL host and returns startProgram's exit code.
 */
#include "game/game.h"
#include "platform/sdl_host.h"

int main() {
  zel::SdlHost host;
  zel::Runtime runtime(host);
  return zel::startProgram(runtime);
}
