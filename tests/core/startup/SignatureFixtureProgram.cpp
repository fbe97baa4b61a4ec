// A program file for the signature tests: it is never run, only verified.
int main() {
    return 0;
}
