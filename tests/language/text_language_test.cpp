#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <string>
#include <string_view>

#include "language/game_language.hpp"
#include "language/language_switch.hpp"

namespace saikoro {
namespace {

// Each test's own switch, whose catalogue goes with it as the test ends.
class ShownLanguageTest : public testing::Test {
 protected:
  LanguageSwitch m_language;
};

TEST_F(ShownLanguageTest, ShowsTheSourceWithoutACatalogue) {
  m_language.use(GameLanguage::japanese);
  EXPECT_EQ(m_language.shown().text("item", "回復薬"), "回復薬");
}

TEST_F(ShownLanguageTest, LooksATextUpByItsContextAndSource) {
  ASSERT_TRUE(m_language.useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  EXPECT_EQ(m_language.shown().text("item", "回復薬"), "Healing Potion");
  EXPECT_EQ(m_language.shown().text("log", "{}のダメージ！"), "{} damage!");
  // The same source in another context is another text.
  EXPECT_EQ(m_language.shown().text("skill", "回復薬"), "回復薬");
  EXPECT_EQ(m_language.shown().text("item", "知らない薬"), "知らない薬");
}

TEST_F(ShownLanguageTest, ContextsAndSourcesNeedNotEndInANul) {
  ASSERT_TRUE(m_language.useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  const std::string_view context = std::string_view("itemXX").substr(0, 4);
  const std::string_view source = std::string_view("回復薬です").substr(0, 9);
  EXPECT_EQ(m_language.shown().text(context, source), "Healing Potion");
}

TEST_F(ShownLanguageTest, AShownTextOutlivesTheSwitchOfLanguage) {
  ASSERT_TRUE(m_language.useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  const std::string_view english = m_language.shown().text("item", "回復薬");
  m_language.use(GameLanguage::japanese);
  const std::string_view japanese = m_language.shown().text("item", "回復薬");
  EXPECT_EQ(japanese, "回復薬");
  EXPECT_EQ(english, "Healing Potion");
}

TEST_F(ShownLanguageTest, AnUnreadableCatalogueLeavesTheSources) {
  ASSERT_TRUE(m_language.useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
  EXPECT_FALSE(m_language.useCatalogue(QStringLiteral("/nonexistent/catalogue.qm")));
  EXPECT_EQ(m_language.shown().text("item", "回復薬"), "回復薬");
}

TEST_F(ShownLanguageTest, TheGameCarriesItsEnglishCatalogue) {
  m_language.use(GameLanguage::english);
  EXPECT_EQ(m_language.shown().text("saikoro::TitleBar", "Back"), "Back");
  EXPECT_TRUE(m_language.useCatalogue(QStringLiteral(":/i18n/saikoro_en.qm")));
}

// A switch that ends takes its catalogue out of the application: the next
// one starts from the Japanese sources, as a fresh game does.
TEST(LanguageSwitchLifetime, ItsCatalogueGoesWithIt) {
  {
    LanguageSwitch ending;
    ASSERT_TRUE(ending.useCatalogue(QStringLiteral(SAIKORO_FIXTURE_CATALOGUE)));
    ASSERT_EQ(QCoreApplication::translate("item", "回復薬"), QStringLiteral("Healing Potion"));
  }
  EXPECT_EQ(QCoreApplication::translate("item", "回復薬"), QStringLiteral("回復薬"));
  const LanguageSwitch next;
  EXPECT_EQ(next.shown().text("item", "回復薬"), "回復薬");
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
