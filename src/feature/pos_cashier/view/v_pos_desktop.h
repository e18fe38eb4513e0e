#pragma once

#include "base/clock.h"
#include "base/observable.h"
#include "ui/dynamic.h"
#include "ui/form.h"

namespace dg {

class CPosCashier;
class CMain;

/// The cashier's content while a shift is open; the state of the shift otherwise.
QWidget* posShiftGate(ui::Builder content);

/// The cashier for a keyboard and a USB scanner, from a width of 1024.
class VPosDesktop final : public ui::View {
public:
    VPosDesktop();

    QWidget* build() override;
    static Task<> showHelp();

private:
    /// A key of the cashier, as the help lists it and as it acts.
    struct DeskKey {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString label;
        QString description;
        /// None for a key that the search field takes itself.
        std::function<void(VPosDesktop&)> act;
    };
    static const std::vector<DeskKey>& keys();

    QWidget* header();
    QWidget* sidebar();
    QWidget* leaveButton();
    QWidget* shiftButton();
    Task<> openShiftDialog();
    QWidget* content();
    bool onKey(const QKeyEvent& event);
    void onType(const QString& text);
    Task<> addFirst(QString text);
    void focusSearch();
    void refocusSearch();
    void section(int which);
    bool shiftOpen() const;

    std::shared_ptr<CPosCashier> cashier_;
    std::shared_ptr<CMain> main_;
    TextController search_;
    Timer typing_;
    /// The latest search that this page started, which Enter awaits rather than asks again.
    std::optional<Task<>> searching_;
    Subscription cartWatch_;
};

} // namespace dg
