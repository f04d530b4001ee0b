#include "uVornaMain.h"

int main(int argc, char** argv)
{
    return VornaMain(argc, argv);
}
