/*
 * Describes salary slips in two shapes: SalaryModel for a row of the list and SalaryDetailModel
 * for one slip with its item lines and work figures. The amounts come ready from the service, so
 * nothing is added up here. SalaryIdNameModel also serves the cash advances.
 */
#pragma once

#include "base/record.h"

#include <QDateTime>

namespace dg {

struct SalaryIdNameModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(SalaryIdNameModel);
};

// The keys differ from those of the detail: store, date, status, bonus, salary, kasbon and total
// are in both, and even then `store` is plain text here but an object there.
struct SalaryModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    Field<"store", QString> store;
    Field<"date", QDateTime> date;
    Field<"status", QString> status;
    Field<"cutting", Number> cutting;
    Field<"allowance", Number> allowance;
    Field<"bonus", Number> bonus;
    Field<"tax", Number> tax;
    Field<"salary", Number> salary;
    Field<"kasbon", Number> kasbon;
    Field<"total", Number> total;
    DG_RECORD(SalaryModel);
};

struct SalaryListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"salaries", std::vector<SalaryModel>> salaries;
    DG_RECORD(SalaryListResponseModel);
};

/// One allowance or deduction.
struct SalaryItemModel {
    Field<"name", QString> name;
    Field<"amount", Number> amount;
    // Text, unlike the amounts beside it, so it can't be multiplied as it stands; `subtotal`
    // already holds the line's result.
    LooseField<"qty", QString> qty;
    Field<"subtotal", Number> subtotal;
    Field<"type", QString> type;
    DG_RECORD(SalaryItemModel);
};

// The three figures are text, to be shown as they came; reckoning with them needs parsing first.
struct SalaryWorkInfoModel {
    LooseField<"absensi_bulan_ini", QString> absensiBulanIni;
    LooseField<"total_jam_kerja", QString> totalJamKerja;
    LooseField<"total_keterlambatan", QString> totalKeterlambatan;
    Field<"note", QString> note;
    DG_RECORD(SalaryWorkInfoModel);
};

// Has no `id` of its own; a caller keeps the one it gave to `getSalaryDetail`.
struct SalaryDetailModel {
    Field<"employee", SalaryIdNameModel> employee;
    Field<"store", SalaryIdNameModel> store;
    Field<"designation", SalaryIdNameModel> designation;
    Field<"date", QDateTime> date;
    Field<"salary", Number> salary;
    Field<"tunjangan", Number> tunjangan;
    Field<"potongan", Number> potongan;
    Field<"kasbon", Number> kasbon;
    Field<"pajak", Number> pajak;
    Field<"bonus", Number> bonus;
    Field<"total", Number> total;
    Field<"status", QString> status;
    Field<"potongan_by_late", Number> potonganByLate;
    Field<"potongan_menit_amount", Number> potonganMenitAmount;
    // Both lists have the same line type, so a line's place in one or the other tells how it
    // counts.
    Field<"tunjangan_list", std::vector<SalaryItemModel>> tunjanganList;
    Field<"potongan_list", std::vector<SalaryItemModel>> potonganList;
    Field<"info_kinerja", SalaryWorkInfoModel> infoKinerja;
    DG_RECORD(SalaryDetailModel);
};

} // namespace dg
