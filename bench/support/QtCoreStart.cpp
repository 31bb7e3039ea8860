#include <QString>

// The least a program on Qt Core does: its libraries loaded and started,
// one string made. The floor under any start of the converter.
int main(int argc, char **argv)
{
    return argc > 0 && QString::fromLocal8Bit(argv[0]).isEmpty() ? 1 : 0;
}
