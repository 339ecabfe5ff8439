#include <cstdio>

// Placeholder until the engine core lands: the desktop host starts here.
int main() {
    std::printf("sizzlewick desktop host\n");
    return 0;
}
