/*
 * Names the paths of the salary pages and pushes them; toDetail sends the slip's id along as the
 * route argument that CSalaryDetail reads when created.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct SalaryRoute {
    static constexpr auto list = "/salary/list";
    static constexpr auto detail = "/salary/detail";
    static constexpr auto kasbon = "/salary/kasbon";

    static RouteList routes();

    static Task<> toList() { return closed(Navigator::push(list)); }
    static Task<> toDetail(QString id) { return closed(Navigator::push(detail, std::move(id))); }
    static Task<> toKasbon() { return closed(Navigator::push(kasbon)); }
};

} // namespace dg
