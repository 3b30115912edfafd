// Program entry: see startup/startup.h.
int main() { return 0; }
