#include <cstdio>

int main() {
    std::fputs("gwtool: not built yet\n", stderr);
    return 2;
}
