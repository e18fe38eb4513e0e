#pragma once

#include "feature/salary/controller/c_kasbon_list.h"

namespace dg {

struct DAddKasbon {
    /// Edits `kasbon`, or asks for a new one.
    static Task<> show(const std::shared_ptr<CKasbonList>& c, const std::optional<KasbonModel>& kasbon = {});
};

} // namespace dg
