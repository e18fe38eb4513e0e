#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {

void serveAll(Router& router)
{
    serveAccount(router);
    serveAttendance(router);
    serveSalaries(router);
    serveOffline(router);
    servePosComponents(router);
    serveSales(router);
    serveSettings(router);
    serveShifts(router);
    serveStores(router);
}

} // namespace dg::sandbox
