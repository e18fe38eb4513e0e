#pragma once

#include "repository/r_opening_balance/model/opening_kind.h"

namespace dg {

/// What the screens say differently of a receivable and of a payable.
struct OpeningWords {
    QString contact;
    QString tab;
    QString listTitle;
    QString summary;
    QString empty;
    QString add;
    QString formIntro;
    QString amountLabel;
    QString dateLabel;
    QString detailCaption;
    QString pay;
    QString payTitle;
    QString paySubmit;
};

const OpeningWords& wordsFor(OpeningKind kind);

} // namespace dg
