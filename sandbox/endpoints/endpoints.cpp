#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {

void serveAll(Router& router)
{
    serveAccount(router);
    serveStores(router);
}

} // namespace dg::sandbox
