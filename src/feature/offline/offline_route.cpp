/*
 * Binds the path of the offline queue to its view.
 */
#include "feature/offline/offline_route.h"

#include "feature/offline/view/v_sync_queue.h"

namespace dg {

RouteList OfflineRoute::routes()
{
    return {ui::routeTo<VSyncQueue>(queue)};
}

} // namespace dg
