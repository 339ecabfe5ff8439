// Keeps the game library non-empty while its subsystems are being added.
namespace game {
const char* libraryName() { return "sizzlewick"; }
}  // namespace game
