// Links against the core library the outer build took in.
#include "base/Text.h"

int main()
{
    return base::trim(" ok ") == "ok" ? 0 : 1;
}
