#pragma once

#include <initializer_list>

#include "battle_situations.hpp"
#include "core/enums.hpp"
#include "core/models.hpp"
#include "rule_fixture.hpp"

namespace saikoro {

// A rule test that can also script the shop's picks by item.
class ProgressTest : public RuleTest {
 protected:
  // For each item, the two nextInt(1000000) draws that make the shop pick it:
  // one well inside its category's share, one well inside the item's share.
  void drawShopItems(std::initializer_list<ItemType> items) {
    constexpr int operation = 100000, otk = 400000, endurance = 700000, adjustment = 900000;
    for (ItemType item : items) {
      switch (item) {
        case ItemType::rerollToken:
          draws({operation, 100000});
          break;
        case ItemType::safetyNet:
          draws({operation, 900000});
          break;
        case ItemType::doubler:
          draws({otk, 100000});
          break;
        case ItemType::limitBreak:
          draws({otk, 500000});
          break;
        case ItemType::allInSwitch:
          draws({otk, 900000});
          break;
        case ItemType::healPack:
          draws({endurance, 100000});
          break;
        case ItemType::armorPlating:
          draws({endurance, 900000});
          break;
        case ItemType::purifier:
          draws({adjustment, 500000});
          break;
      }
    }
  }

  // A full shop of four different items, as most visits draw.
  void drawFullShop() {
    drawShopItems(
        {ItemType::rerollToken, ItemType::doubler, ItemType::healPack, ItemType::purifier});
  }
};

}  // namespace saikoro
