#pragma once
// Key codes of the game: keyboard scan codes by key position.

namespace zel::key {

constexpr int Esc = 0x01, R = 0x13, Y = 0x15, S = 0x1F, L = 0x26, Z = 0x2C, N = 0x31;
constexpr int F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42,
              F9 = 0x43;
constexpr int Up = 0xC8, Left = 0xCB, Right = 0xCD, Down = 0xD0;

} // namespace zel::key
