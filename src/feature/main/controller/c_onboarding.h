#pragma once

#include "feature/main/widget/onboarding_scene.h"
#include "ui/controller.h"

namespace dg {

struct OnboardingSlide {
    OnboardingScene scene;
    QString title;
    QString body;
};

/// Every text of the introduction in one language.
struct OnboardingTexts {
    std::vector<OnboardingSlide> slides;
    QString skipLabel;
    QString nextLabel;
    QString backLabel;
    QString startLabel;
    QString closeLabel;
    QString registerLabel;
    std::function<QString(int n, int total)> stepLabel;

    static const OnboardingTexts id;
    static const OnboardingTexts en;
    /// English for "en", Indonesian for anything else.
    static const OnboardingTexts& of(const std::optional<QString>& languageCode);
};

/// The introduction before the first sign-in, and its replay from the last tab.
class COnBoarding final : public Controller {
public:
    explicit COnBoarding(std::optional<bool> replay = std::nullopt)
        : replay(replay.value_or(route()->argument<bool>().value_or(false)))
    {}

    bool isFirst() const { return index() == 0; }
    bool isLast() const { return index() + 1 == int(texts.slides.size()); }
    void goTo(int page);
    void changePage();
    void previous() { goTo(index() - 1); }
    Task<> finish();
    Task<> skip() { return finish(); }
    Task<> registerAccount();

    const bool replay;
    const OnboardingTexts& texts = OnboardingTexts::of("id");
    Observable<int> index;
};

} // namespace dg
