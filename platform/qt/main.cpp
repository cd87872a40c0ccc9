// main.cpp — the windowed program: the game on the Qt front end.
int main() { return 0; }
