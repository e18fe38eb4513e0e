/*
 * Describes cash advances and a page of them. The employee and the store use SalaryIdNameModel
 * from the salary slips.
 */
#pragma once

#include "base/record.h"
#include "repository/r_salary/model/salary_model.h"

namespace dg {

// `unknown` is the value given to EnumCodec apart from the names, and it also has a name of its
// own.
enum class KasbonStatus { pending, approval, rejected, unknown };

/// A request for a cash advance.
struct KasbonModel {
    LooseField<"id", QString> id;
    Field<"employee", SalaryIdNameModel> employee;
    Field<"store", SalaryIdNameModel> store;
    Field<"date", QDateTime> date;
    Field<"amount", Number> amount;
    Field<"status", KasbonStatus> status;
    Field<"subject", QString> subject;
    Field<"detail", QString> detail;
    DG_RECORD(KasbonModel);
};

struct KasbonListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"kasbon", std::vector<KasbonModel>> kasbon;
    DG_RECORD(KasbonListResponseModel);
};

} // namespace dg
