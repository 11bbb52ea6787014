// Links against the core library the outer build took in: a call into each of its layers (the
// text helpers, a batch-file line, an ODBC environment), so the link needs every archive and the
// driver manager the library names.
#include "base/Text.h"
#include "db/Odbc.h"
#include "records/KeyValueLine.h"

int main()
{
    const db::Environment odbc;
    return base::trim(" ok ") == "ok" && rl::records::keyValueLine("K", {"v"}) == "K,v," ? 0 : 1;
}
