/*
 * Keeps the contact type given at construction until build() needs it for the form.
 */
#pragma once

#include "feature/profile/profile_route.h"
#include "ui/dynamic.h"

namespace dg {

class VChangeContact final : public ui::View {
public:
    explicit VChangeContact(ContactType type) : type_(type) {}
    QWidget* build() override;

private:
    ContactType type_;
};

} // namespace dg
