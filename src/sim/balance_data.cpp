#include "sim/balance_data.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "app/scenario/fd_streambuf.hpp"
#include "app/scenario/json_read.hpp"
#include "core/challenge.hpp"

// The data file's schema: every table, every field and its range. Chances
// and shares are whole percentages and shop weights whole hundredths, so
// that a file holds whole numbers only and the game's own values (a weight
// of 0.35, a chance of 20%) are written exactly.
namespace saikoro::sim {
namespace {

constexpr int kMaxFace = 99;
constexpr int kMaxHp = 9999;
constexpr int kMaxAttack = 999;
constexpr int kMaxGold = 9999;
constexpr int kMaxWeight = 10000;  // hundredths
constexpr int kMaxChallengeAmount = 1000;
// The keys must stay consecutive letters from "A", because events() gets the choice's index by
// subtracting 'A'.
constexpr std::array<std::string_view, 3> kChoiceKeys{"A", "B", "C"};

// The amounts of an event choice that a balance file may change.
struct AmountField {
  std::string_view name;
  int EventEffects::*amount;
  int max;
};
constexpr std::array<AmountField, 4> kAmountFields{{
    {"gold", &EventEffects::gold, kMaxGold},
    {"heal", &EventEffects::heal, kMaxHp},
    {"hpCost", &EventEffects::hpCost, kMaxHp},
    {"maxHpCost", &EventEffects::maxHpCost, kMaxHp},
}};
// The words carry their article so that they fit after "not" in a message: "wants an object, not a
// list".
std::string_view kindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::null:
      return "null";
    case JsonValue::Kind::boolean:
      return "true or false";
    case JsonValue::Kind::number:
      return "a number";
    case JsonValue::Kind::text:
      return "text";
    case JsonValue::Kind::list:
      return "a list";
    case JsonValue::Kind::object:
      return "an object";
  }
  return "a value";
}

std::string joined(const std::vector<std::string_view>& names) {
  return fmt::format("{}", fmt::join(names, ", "));
}

// Reads the document into a balance, keeping the key path of what it reads
// for its messages.
class Reader {
 public:
  // The source name is kept as a view, so it must outlive the Reader.
  explicit Reader(std::string_view source) : m_source(source) {}

  BalanceData read(const JsonValue& document) {
    m_data.document = document;
    eachMember(document, "", tableNames(),
               [&](const std::string& path, std::string_view table, const JsonValue& value) {
                 if (table == "presets") {
                   presets(path, value);
                 } else if (table == "enemies") {
                   enemies(path, value);
                 } else if (table == "bosses") {
                   bossAbilities(path, value);
                 } else if (table == "items") {
                   items(path, value);
                 } else if (table == "shopCategories") {
                   shopCategories(path, value);
                 } else if (table == "events") {
                   events(path, value);
                 } else if (table == "challengeLevels") {
                   challengeLevels(path, value);
                 } else {
                   rewards(path, value);
                 }
               });
    checkShop();
    checkEvasion();
    return std::move(m_data);
  }

 private:
  static std::vector<std::string_view> tableNames() {
    return {"presets",        "enemies", "bosses",          "items",
            "shopCategories", "events",  "challengeLevels", "rewards"};
  }

  // Builds messages such as "file.json: rewards.bossGold: given twice". It never returns, so
  // callers go on without handling a failed value.
  [[noreturn]] void fail(const std::string& path, std::string_view problem) const {
    throw BalanceDataError(fmt::format("{}: {}: {}", m_source, path, problem));
  }

  // Calls `take` with the path, key and value of every member of the object
  // `value`, refusing a key that is not in `known` or is given twice.
  template <class Take>
  void eachMember(const JsonValue& value, const std::string& path,
                  const std::vector<std::string_view>& known, Take take) {
    // An empty path means the document itself, which has no key to name.
    if (value.kind != JsonValue::Kind::object) {
      fail(path.empty() ? "the file" : path,
           fmt::format("wants an object, not {}", kindName(value.kind)));
    }
    std::vector<std::string_view> seen;
    for (const JsonValue::Member& member : value.members) {
      // Paths grow by one key per level, from "items" to "items.doubler" to "items.doubler.price".
      const std::string memberPath = path.empty() ? member.key : path + "." + member.key;
      if (std::find(known.begin(), known.end(), member.key) == known.end()) {
        fail(memberPath, fmt::format("unknown key (known here: {})", joined(known)));
      }
      if (std::find(seen.begin(), seen.end(), member.key) != seen.end()) {
        fail(memberPath, "given twice");
      }
      seen.push_back(member.key);
      // Each member is applied as soon as its key passes, before the later ones are looked at. A
      // later failure leaves m_data half changed, but the exception keeps it from being returned.
      take(memberPath, member.key, member.value);
    }
  }

  // Checks the kind first, then the range with both ends allowed. Other readers of single numbers
  // go through here, which is also what records the override.
  int whole(const std::string& path, const JsonValue& value, int low, int high) {
    if (value.kind != JsonValue::Kind::number) {
      fail(path, fmt::format("wants a whole number from {} to {}, not {}", low, high,
                             kindName(value.kind)));
    }
    if (value.number < low || value.number > high) {
      fail(path,
           fmt::format("wants a whole number from {} to {}, not {}", low, high, value.number));
    }
    // Recorded only after the checks, and in the file's own units: a weight of 35 is noted as 35,
    // not as 0.35.
    m_data.overrides.push_back({path, writeJson(value)});
    return static_cast<int>(value.number);
  }

  // A file value of 20 becomes 0.2; 0 and 100 are allowed and give 0.0 and 1.0.
  double percent(const std::string& path, const JsonValue& value) {
    return whole(path, value, 0, 100) / 100.0;
  }

  // A file value of 35 becomes 0.35, and the largest, 10000, becomes 100.0. Weights are relative,
  // so they need not add up to anything.
  double weight(const std::string& path, const JsonValue& value) {
    return whole(path, value, 0, kMaxWeight) / 100.0;
  }

  // The views point into the rows' own ids, so the rows must stay in place while the list is used.
  template <class Row>
  static std::vector<std::string_view> idsOf(const Row& rows) {
    std::vector<std::string_view> ids;
    for (const auto& row : rows) {
      ids.push_back(row.id);
    }
    return ids;
  }

  void presets(const std::string& path, const JsonValue& table) {
    Balance& b = m_data.balance;
    eachMember(
        table, path, idsOf(b.presets),
        [&](const std::string& at, std::string_view id, const JsonValue& fields) {
          // The search cannot miss: eachMember lets through only ids taken from these same
          // presets.
          DicePreset& preset = *std::find_if(b.presets.begin(), b.presets.end(),
                                             [&](const DicePreset& p) { return p.id == id; });
          eachMember(fields, at, {"faces"},
                     [&](const std::string& facesPath, std::string_view, const JsonValue& faces) {
                       // The list must have as many faces as the preset has now, so a file can
                       // change the values on a die but not its size.
                       if (faces.kind != JsonValue::Kind::list ||
                           faces.items.size() != preset.faces.size()) {
                         fail(facesPath,
                              fmt::format("wants a list of {} whole numbers from 1 to {}",
                                          preset.faces.size(), kMaxFace));
                       }
                       for (std::size_t i = 0; i < faces.items.size(); ++i) {
                         // Faces are checked here and not by whole(), which would record one
                         // override per face; the list is recorded once, below. A bad face is
                         // named by its position from 0, as in "faces.2".
                         const JsonValue& face = faces.items[i];
                         if (face.kind != JsonValue::Kind::number || face.number < 1 ||
                             face.number > kMaxFace) {
                           fail(fmt::format("{}.{}", facesPath, i),
                                fmt::format("wants a whole number from 1 to {}, not {}", kMaxFace,
                                            face.kind == JsonValue::Kind::number
                                                ? std::to_string(face.number)
                                                : kindName(face.kind)));
                         }
                         preset.faces[i] = static_cast<int>(face.number);
                       }
                       m_data.overrides.push_back({facesPath, writeJson(faces)});
                     });
        });
  }

  void enemies(const std::string& path, const JsonValue& table) {
    Balance& b = m_data.balance;
    // Pointers gather the three enemy lists under one set of ids, so a file need not say which
    // list an enemy is in. They point at the balance's own rows, so writing through them changes
    // the balance.
    std::vector<EnemyTemplate*> all;
    for (EnemyTemplate& e : b.normalEnemies) {
      all.push_back(&e);
    }
    for (EnemyTemplate& e : b.midBosses) {
      all.push_back(&e);
    }
    for (EnemyTemplate& e : b.bosses) {
      all.push_back(&e);
    }
    std::vector<std::string_view> ids;
    for (const EnemyTemplate* e : all) {
      ids.push_back(e->id);
    }
    eachMember(
        table, path, ids, [&](const std::string& at, std::string_view id, const JsonValue& fields) {
          EnemyTemplate& enemy = **std::find_if(
              all.begin(), all.end(), [&](const EnemyTemplate* e) { return e->id == id; });
          eachMember(fields, at, {"hp", "attack"},
                     [&](const std::string& fieldPath, std::string_view field, const JsonValue& v) {
                       if (field == "hp") {
                         // HP starts at 1 so that no enemy begins a battle already beaten, while
                         // an attack of 0 is allowed.
                         enemy.hp = whole(fieldPath, v, 1, kMaxHp);
                       } else {
                         enemy.attack = whole(fieldPath, v, 0, kMaxAttack);
                       }
                     });
        });
  }

  // The bosses whose abilities have numbers, in the table's order.
  static std::vector<std::string_view> bossesWithNumbers() {
    std::vector<std::string_view> ids;
    for (const BossAbility& ability : saikoro::bossAbilities) {
      if (ability.guard || ability.evasion || ability.jamTrigger) {
        ids.push_back(ability.enemyId);
      }
    }
    return ids;
  }

  // A boss's numbers are those of the part of the ability its row has.
  void bossAbilities(const std::string& path, const JsonValue& table) {
    auto& abilities = m_data.balance.bossAbilities;
    eachMember(
        table, path, bossesWithNumbers(),
        [&](const std::string& at, std::string_view boss, const JsonValue& fields) {
          BossAbility& ability =
              *std::find_if(abilities.begin(), abilities.end(),
                            [boss](const BossAbility& row) { return row.enemyId == boss; });
          if (ability.guard) {
            DamageGuard& guard = *ability.guard;
            eachMember(fields, at, {"firstHitPercent", "ignoresUpTo"},
                       [&](const std::string& p, std::string_view field, const JsonValue& v) {
                         if (field == "firstHitPercent") {
                           guard.firstHitShare = percent(p, v);
                         } else {
                           guard.threshold = whole(p, v, 0, kMaxHp);
                         }
                       });
          } else if (ability.evasion) {
            Evasion& evasion = *ability.evasion;
            eachMember(fields, at,
                       {"evasionPercentPerDamage", "minEvasionPercent", "maxEvasionPercent"},
                       [&](const std::string& p, std::string_view field, const JsonValue& v) {
                         if (field == "evasionPercentPerDamage") {
                           evasion.chancePerDamage = percent(p, v);
                         } else if (field == "minEvasionPercent") {
                           evasion.leastChance = percent(p, v);
                         } else {
                           evasion.mostChance = percent(p, v);
                         }
                       });
          } else {
            JamTrigger& trigger = *ability.jamTrigger;
            eachMember(fields, at, {"triggerEvery", "triggerPercent"},
                       [&](const std::string& p, std::string_view field, const JsonValue& v) {
                         if (field == "triggerEvery") {
                           trigger.every = whole(p, v, 1, 99);
                         } else {
                           trigger.chance = percent(p, v);
                         }
                       });
          }
        });
  }

  void items(const std::string& path, const JsonValue& table) {
    Balance& b = m_data.balance;
    std::vector<std::string_view> names;
    for (const ItemType item : allValues<ItemType>()) {
      names.push_back(saikoro::toString(item));
    }
    eachMember(table, path, names,
               [&](const std::string& at, std::string_view name, const JsonValue& fields) {
                 // The name is one that toString gave for an item type just above, so it is turned
                 // back without a check for absence.
                 const ItemType item = *enumFromString<ItemType>(name);
                 eachMember(fields, at, {"price", "shopWeight"},
                            [&](const std::string& p, std::string_view field, const JsonValue& v) {
                              if (field == "price") {
                                // Prices are indexed by the item type's enumeration value, so the
                                // price table must keep the enumeration's order.
                                b.itemPrices[static_cast<std::size_t>(item)] =
                                    whole(p, v, 0, kMaxGold);
                                return;
                              }
                              const double w = weight(p, v);
                              // Shop rows know their item by the name itemName gives, not by its
                              // type, so the weight is matched through that name and set on each
                              // row that carries it.
                              for (ShopRow& row : b.shopRows) {
                                if (row.itemName == itemName(item)) {
                                  row.itemWeight = w;
                                }
                              }
                            });
               });
  }

  // A category's weight is repeated on each of its rows. The names are therefore collected without
  // duplicates, and a new weight is written to all rows of the category so that they keep
  // agreeing.
  void shopCategories(const std::string& path, const JsonValue& table) {
    Balance& b = m_data.balance;
    std::vector<std::string_view> categories;
    for (const ShopRow& row : b.shopRows) {
      if (std::find(categories.begin(), categories.end(), row.category) == categories.end()) {
        categories.push_back(row.category);
      }
    }
    eachMember(table, path, categories,
               [&](const std::string& at, std::string_view category, const JsonValue& v) {
                 const double w = weight(at, v);
                 for (ShopRow& row : b.shopRows) {
                   if (row.category == category) {
                     row.categoryWeight = w;
                   }
                 }
               });
  }

  void events(const std::string& path, const JsonValue& table) {
    // Events have no id and are keyed by their place in the table, "0" for the first. The strings
    // must live until eachMember is done, because the known keys are views of them.
    std::vector<std::string> positions;
    for (std::size_t i = 0; i < m_data.balance.events.size(); ++i) {
      positions.push_back(std::to_string(i));
    }
    eachMember(table, path, {positions.begin(), positions.end()},
               [&](const std::string& at, std::string_view position, const JsonValue& choices) {
                 // One character gives the index, "3" becoming 3, which relies on the table having
                 // at most ten events.
                 const auto event = static_cast<std::size_t>(position[0] - '0');
                 eachMember(choices, at, {kChoiceKeys.begin(), kChoiceKeys.end()},
                            [&](const std::string& choicePath, std::string_view key,
                                const JsonValue& fields) {
                              const auto choice = static_cast<std::size_t>(key[0] - 'A');
                              amounts(choicePath, event, choice, fields);
                            });
               });
  }

  // The step each level adds, by its number: {"3": {"change": "enemyAttack",
  // "amount": 2}}; either field may be left as it is.
  void challengeLevels(const std::string& path, const JsonValue& table) {
    std::vector<std::string> numbers;
    for (int level = 1; level <= kMaxChallengeLevel; ++level) {
      numbers.push_back(std::to_string(level));
    }
    const std::vector<std::string_view> known(numbers.begin(), numbers.end());
    const std::vector<std::string_view> changes(EnumNames<ChallengeChange>::names.begin(),
                                                EnumNames<ChallengeChange>::names.end());
    eachMember(
        table, path, known,
        [&](const std::string& at, std::string_view number, const JsonValue& fields) {
          ChallengeStep& step =
              m_data.balance
                  .challengeSteps[static_cast<std::size_t>(std::stoi(std::string(number)) - 1)];
          eachMember(fields, at, {"change", "amount"},
                     [&](const std::string& p, std::string_view field, const JsonValue& v) {
                       if (field == "amount") {
                         step.amount = whole(p, v, 0, kMaxChallengeAmount);
                         return;
                       }
                       const std::optional<ChallengeChange> change =
                           v.kind == JsonValue::Kind::text ? enumFromString<ChallengeChange>(v.text)
                                                           : std::nullopt;
                       if (!change) {
                         fail(p, fmt::format("wants one of {}", joined(changes)));
                       }
                       step.change = *change;
                       m_data.overrides.push_back({p, writeJson(v)});
                     });
        });
  }

  void rewards(const std::string& path, const JsonValue& table) {
    BattleRewards& r = m_data.balance.rewards;
    eachMember(table, path, {"enemyGold", "bossGold", "evolutionPercent"},
               [&](const std::string& at, std::string_view field, const JsonValue& v) {
                 if (field == "enemyGold") {
                   r.enemyGold = whole(at, v, 0, kMaxGold);
                 } else if (field == "bossGold") {
                   r.bossGold = whole(at, v, 0, kMaxGold);
                 } else {
                   // battleChoices compares this chance with a draw: 20 is stored as 0.2, and 0
                   // turns evolution off.
                   r.evolutionChance = percent(at, v);
                 }
               });
  }

  // The amounts of one choice: only those it carries can change.
  void amounts(const std::string& path, std::size_t event, std::size_t choice,
               const JsonValue& fields) {
    EventEffects& effects = m_data.balance.events[event].choices[choice].effects;
    std::vector<std::string_view> carried;
    for (const AmountField& field : kAmountFields) {
      if (effects.*field.amount != 0) {
        carried.push_back(field.name);
      }
    }
    if (carried.empty()) {
      fail(path, "this choice carries no amount to change");
    }
    eachMember(fields, path, carried,
               [&](const std::string& at, std::string_view name, const JsonValue& v) {
                 const AmountField& field =
                     *std::find_if(kAmountFields.begin(), kAmountFields.end(),
                                   [&](const AmountField& f) { return f.name == name; });
                 effects.*field.amount = whole(at, v, 0, field.max);
               });
  }

  // The shop must still be able to draw an item: some category with
  // weight, and some item with weight in every category that has weight.
  void checkShop() const {
    const Balance& b = m_data.balance;
    bool anyCategory = false;
    for (const ShopRow& row : b.shopRows) {
      // A category that weighs 0 is never drawn, so its items may all weigh 0 too.
      if (row.categoryWeight <= 0) {
        continue;
      }
      anyCategory = true;
      const bool anyItem = std::any_of(b.shopRows.begin(), b.shopRows.end(), [&](const ShopRow& r) {
        return r.category == row.category && r.itemWeight > 0;
      });
      if (!anyItem) {
        fail("items", fmt::format("every item of the shop category {} weighs 0, but the category "
                                  "does not",
                                  row.category));
      }
    }
    if (!anyCategory) {
      fail("shopCategories", "every shop category weighs 0: the shop would have nothing to draw");
    }
  }

  void checkEvasion() const {
    for (const BossAbility& ability : m_data.balance.bossAbilities) {
      if (ability.evasion && ability.evasion->leastChance > ability.evasion->mostChance) {
        fail(fmt::format("bosses.{}", ability.enemyId),
             "minEvasionPercent is above maxEvasionPercent");
      }
    }
  }

  std::string_view m_source;
  BalanceData m_data;
};

}  // namespace

BalanceData balanceData(const JsonValue& document, std::string_view source) {
  return Reader(source).read(document);
}

std::string fileText(const std::string& path) {
  std::string text;
  try {
    FdStreambuf file(path);
    text = readAtMost(file, kMaxInputBytes + 1);
  } catch (const std::system_error& error) {
    throw BalanceDataError(fmt::format("cannot read {}: {}", path, error.code().message()));
  }
  if (text.size() > kMaxInputBytes) {
    throw BalanceDataError(
        fmt::format("cannot read {}: larger than {} MiB, the most the "
                    "simulator reads from a file",
                    path, kMaxInputBytes >> 20));
  }
  return text;
}

// A syntax error from readJson is rethrown as BalanceDataError with the path in front. Errors from
// balanceData carry the path already, as it is passed as the source.
BalanceData readBalanceFile(const std::string& path) {
  const std::string text = fileText(path);
  try {
    return balanceData(readJson(text), path);
  } catch (const JsonReadError& error) {
    throw BalanceDataError(fmt::format("{}: not JSON the simulator reads: {}", path, error.what()));
  }
}

}  // namespace saikoro::sim
