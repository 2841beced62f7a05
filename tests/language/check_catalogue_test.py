#!/usr/bin/env python3
"""The catalogue check finds each kind of fault, and passes a sound one."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_catalogue import problems  # noqa: E402


def check(source, text, kind=""):
    return list(problems({("c", source): (text, kind)}, {("c", source): ("", "unfinished")}))


class CatalogueCheck(unittest.TestCase):
    def test_a_sound_translation_passes(self):
        self.assertEqual(check("💥 バースト率 %1%（%2）", "💥 Bust chance %1% (%2)"), [])
        self.assertEqual(check("{0}→{1}：{}", "{1} from {0}: {}"), [])
        self.assertEqual(check("{item}獲得", "Got the {item}"), [])

    def test_each_fault_is_named(self):
        cases = [
            ("所持金：%1G", "Gold: G", "placeholders"),
            ("HP {}/{}", "HP {}", "placeholders"),
            ("{0}と{1}", "{0} and {0}", "placeholders"),
            ("{gold}G獲得", "+{heal} gold", "placeholders"),
            ("🎲 シードで遊ぶ", "Play a seed", "loses 🎲"),
            ("閉じる", "閉じる", "still Japanese"),
            ("閉じる", "Close（x）", "still Japanese"),
            ("閉じる", "", "not translated"),
        ]
        for source, text, said in cases:
            with self.subTest(source=source, text=text):
                found = check(source, text)
                self.assertEqual(len(found), 1, found)
                self.assertIn(said, found[0])

    def test_an_unfinished_or_missing_text_fails(self):
        self.assertIn("not translated", check("閉じる", "Close", "unfinished")[0])
        missing = list(problems({}, {("c", "閉じる"): ("", "unfinished")}))
        self.assertIn("not in the catalogue", missing[0])


if __name__ == "__main__":
    unittest.main()
