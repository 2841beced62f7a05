#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <string_view>

#include "language/game_language.hpp"
#include "language/qt_text_language.hpp"

namespace saikoro {
namespace {

class ShownLanguageTest : public testing::Test {
 protected:
  void TearDown() override { useLanguage(GameLanguage::japanese); }
};

TEST_F(ShownLanguageTest, ShowsTheSourceWithoutACatalogue) {
  useLanguage(GameLanguage::japanese);
  EXPECT_EQ(shownLanguage().text("item", "回復薬"), "回復薬");
}

TEST_F(ShownLanguageTest, LooksATextUpByItsContextAndSource) {
  ASSERT_TRUE(useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  EXPECT_EQ(shownLanguage().text("item", "回復薬"), "Healing Potion");
  EXPECT_EQ(shownLanguage().text("log", "{}のダメージ！"), "{} damage!");
  // The same source in another context is another text.
  EXPECT_EQ(shownLanguage().text("skill", "回復薬"), "回復薬");
  EXPECT_EQ(shownLanguage().text("item", "知らない薬"), "知らない薬");
}

TEST_F(ShownLanguageTest, ContextsAndSourcesNeedNotEndInANul) {
  ASSERT_TRUE(useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  const std::string_view context = std::string_view("itemXX").substr(0, 4);
  const std::string_view source = std::string_view("回復薬です").substr(0, 9);
  EXPECT_EQ(shownLanguage().text(context, source), "Healing Potion");
}

TEST_F(ShownLanguageTest, AShownTextOutlivesTheSwitchOfLanguage) {
  ASSERT_TRUE(useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  const std::string_view english = shownLanguage().text("item", "回復薬");
  useLanguage(GameLanguage::japanese);
  const std::string_view japanese = shownLanguage().text("item", "回復薬");
  EXPECT_EQ(japanese, "回復薬");
  EXPECT_EQ(english, "Healing Potion");
}

TEST_F(ShownLanguageTest, AnUnreadableCatalogueLeavesTheSources) {
  ASSERT_TRUE(useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  EXPECT_FALSE(useCatalogue(QStringLiteral("/nonexistent/catalogue.qm")));
  EXPECT_EQ(shownLanguage().text("item", "回復薬"), "回復薬");
}

TEST_F(ShownLanguageTest, TheGameCarriesItsEnglishCatalogue) {
  useLanguage(GameLanguage::english);
  EXPECT_EQ(shownLanguage().text("saikoro::TitleBar", "Back"), "Back");
  EXPECT_TRUE(useCatalogue(QStringLiteral(":/i18n/saikoro_en.qm")));
}

TEST(LanguageForLocale, EnglishForAnEnglishLocaleJapaneseOtherwise) {
  const struct {
    QLocale locale;
    GameLanguage expected;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), GameLanguage::english},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), GameLanguage::english},
      {QLocale(QLocale::Japanese, QLocale::Japan), GameLanguage::japanese},
      {QLocale(QLocale::French, QLocale::France), GameLanguage::japanese},
      {QLocale::c(), GameLanguage::japanese},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(languageForLocale(locale), expected) << locale.name().toStdString();
  }
}

}  // namespace
}  // namespace saikoro
