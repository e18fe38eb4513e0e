#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {

void serveAll(Router& router)
{
    serveAccount(router);
    serveAttendance(router);
    serveSalaries(router);
    servePosComponents(router);
    serveSettings(router);
    serveShifts(router);
    serveStores(router);
}

} // namespace dg::sandbox
