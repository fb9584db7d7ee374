#include <cstdio>

int main() {
    std::puts("Deadrock Mines");
    return 0;
}
