<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>FileProblem</name>
    <message>
        <source>フォルダを作れません</source>
        <translation>the folder can&apos;t be made</translation>
    </message>
    <message>
        <source>普通のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>can&apos;t be read</translation>
    </message>
    <message>
        <source>書き込めません。ディスクの空きを確かめてください</source>
        <translation>can&apos;t be written. Check the free disk space</translation>
    </message>
</context>
<context>
    <name>OfferDescription</name>
    <message>
        <source>カテゴリ：%1</source>
        <translation>Category: %1</translation>
    </message>
    <message>
        <source>使用タイミング：%1</source>
        <translation>When: %1</translation>
    </message>
    <message>
        <source>効果：%1</source>
        <translation>Effect: %1</translation>
    </message>
    <message>
        <source>副作用：%1</source>
        <translation>Side effect: %1</translation>
    </message>
    <message>
        <source>タイプ：%1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>パッシブ</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>アクティブ</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>クールダウン：%1戦闘</source>
        <translation>Cooldown: %1 battles</translation>
    </message>
    <message>
        <source>※スキルは2つまで装備可能、所持スキルは管理画面で装備できます</source>
        <translation>※ Equip up to 2 skills; equip owned ones under skill management</translation>
    </message>
    <message>
        <source>%1 の詳細情報が見つかりません</source>
        <translation>No details found for %1</translation>
    </message>
</context>
<context>
    <name>PlayerData</name>
    <message>
        <source>⚠️ ホームフォルダが見つからないため、ランも設定も戦績も保存しません</source>
        <translation>⚠️ No home folder found: runs, settings and records won&apos;t be saved</translation>
    </message>
    <message>
        <source>⚠️ ほかのサイコロがこのデータを使っています。こちらでは何も保存しません</source>
        <translation>⚠️ Another Saikoro is using this data. This one saves nothing</translation>
    </message>
</context>
<context>
    <name>RewardDetail</name>
    <message>
        <source>%1面のサイコロは強化できない（変化なし）</source>
        <translation>A %1-sided die can&apos;t be boosted (no change)</translation>
    </message>
    <message>
        <source>1以外の出目1つに+1（1面につき最大+%1）</source>
        <translation>+1 to one face other than 1 (up to +%1 per face)</translation>
    </message>
    <message>
        <source>面は増えない / 最大HP-%1</source>
        <translation>No new face / Max HP -%1</translation>
    </message>
    <message>
        <source>%1面 → %2面：出目 %3 を追加 / 最大HP-%4</source>
        <translation>%1 → %2 faces: adds %3 / Max HP -%4</translation>
    </message>
    <message>
        <source>HP %1 → %2（最大%3）</source>
        <translation>HP %1 → %2 (max %3)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>⚠️ 設定ファイルが壊れていたため初期設定で始めます（%1 に退避）</source>
        <translation>⚠️ The settings file was damaged, so the defaults are back (moved to %1)</translation>
    </message>
</context>
<context>
    <name>achievement</name>
    <message>
        <source>🏆 はじめての勝利</source>
        <translation>🏆 First Victory</translation>
    </message>
    <message>
        <source>ランを1回クリアする</source>
        <translation>Clear a run</translation>
    </message>
    <message>
        <source>🏅 歴戦の勇者</source>
        <translation>🏅 Seasoned Hero</translation>
    </message>
    <message>
        <source>ランを通算{}回クリアする</source>
        <translation>Clear {} runs in all</translation>
    </message>
    <message>
        <source>🔗 三連勝</source>
        <translation>🔗 Hat Trick</translation>
    </message>
    <message>
        <source>{}回続けてランをクリアする</source>
        <translation>Clear {} runs in a row</translation>
    </message>
    <message>
        <source>🎲 全プリセット制覇</source>
        <translation>🎲 Every Die Tamed</translation>
    </message>
    <message>
        <source>{}つのプリセットすべてでランをクリアする</source>
        <translation>Clear a run with each of the {} presets</translation>
    </message>
    <message>
        <source>✨ スキルの達人</source>
        <translation>✨ Skill Master</translation>
    </message>
    <message>
        <source>{}つの初期スキルすべてでランをクリアする</source>
        <translation>Clear a run with each of the {} starting skills</translation>
    </message>
    <message>
        <source>👾 ボスハンター</source>
        <translation>👾 Boss Hunter</translation>
    </message>
    <message>
        <source>{}体のボスすべてを倒す</source>
        <translation>Defeat all {} bosses</translation>
    </message>
    <message>
        <source>🔥 挑戦者</source>
        <translation>🔥 Challenger</translation>
    </message>
    <message>
        <source>挑戦レベル{}以上でランをクリアする</source>
        <translation>Clear a run at challenge level {} or higher</translation>
    </message>
    <message>
        <source>🔥 熟練の挑戦者</source>
        <translation>🔥 Veteran Challenger</translation>
    </message>
    <message>
        <source>👑 頂点</source>
        <translation>👑 The Summit</translation>
    </message>
    <message>
        <source>挑戦レベル{}でランをクリアする</source>
        <translation>Clear a run at challenge level {}</translation>
    </message>
    <message>
        <source>👛 買い物なし</source>
        <translation>👛 Window Shopper</translation>
    </message>
    <message>
        <source>ショップで何も買わずにランをクリアする</source>
        <translation>Clear a run without buying anything in the shop</translation>
    </message>
    <message>
        <source>🎯 ノーバースト</source>
        <translation>🎯 No Bust</translation>
    </message>
    <message>
        <source>一度もバーストせずにランをクリアする</source>
        <translation>Clear a run without a single bust</translation>
    </message>
    <message>
        <source>🛡️ 無傷のボス戦</source>
        <translation>🛡️ Untouched</translation>
    </message>
    <message>
        <source>HPを1も減らさずにボスを倒す</source>
        <translation>Defeat the boss without losing a single HP</translation>
    </message>
    <message>
        <source>💥 会心の一撃</source>
        <translation>💥 Critical Hit</translation>
    </message>
    <message>
        <source>1回のSTOPで{}ダメージを与える</source>
        <translation>Deal {} damage with one STOP</translation>
    </message>
    <message>
        <source>💥 百の一撃</source>
        <translation>💥 Hundred-Point Blow</translation>
    </message>
    <message>
        <source>💰 大金持ち</source>
        <translation>💰 Moneybags</translation>
    </message>
    <message>
        <source>{}G以上を持ってランをクリアする</source>
        <translation>Clear a run holding {}G or more</translation>
    </message>
    <message>
        <source>📅 今日の勝者</source>
        <translation>📅 Winner of the Day</translation>
    </message>
    <message>
        <source>デイリーランをクリアする</source>
        <translation>Clear a daily run</translation>
    </message>
    <message>
        <source>📅 毎日の習慣</source>
        <translation>📅 Daily Habit</translation>
    </message>
    <message>
        <source>{}日続けてデイリーランをクリアする</source>
        <translation>Clear the daily run {} days in a row</translation>
    </message>
    <message>
        <source>🧰 道具使い</source>
        <translation>🧰 Gadgeteer</translation>
    </message>
    <message>
        <source>アイテムを通算{}回使う</source>
        <translation>Use items {} times in all</translation>
    </message>
    <message>
        <source>🎲 転がし屋</source>
        <translation>🎲 High Roller</translation>
    </message>
    <message>
        <source>通算{}回ROLLする</source>
        <translation>ROLL {} times in all</translation>
    </message>
    <message>
        <source>🚪 常連</source>
        <translation>🚪 Regular</translation>
    </message>
    <message>
        <source>ランを通算{}回、勝つか負けるまで遊ぶ</source>
        <translation>Play {} runs to a win or a loss</translation>
    </message>
    <message>
        <source>📚 図鑑コンプリート</source>
        <translation>📚 Compendium Complete</translation>
    </message>
    <message>
        <source>図鑑の{}項目すべてに出会う</source>
        <translation>Meet all {} entries of the compendium</translation>
    </message>
</context>
<context>
    <name>boss</name>
    <message>
        <source>初撃のダメージ-{}%</source>
        <translation>First hit -{}% damage</translation>
    </message>
    <message>
        <source>{}以下のダメージは無効</source>
        <translation>Hits of {} or less do nothing</translation>
    </message>
    <message>
        <source>回避率：ダメージ1につき{0}%（{1}〜{2}%）</source>
        <translation>Dodge chance: {0}% per damage ({1}–{2}%)</translation>
    </message>
    <message>
        <source>出目は毎回 {0}→{1}→{2} の順に固定</source>
        <translation>Rolls always go {0}→{1}→{2} in turn</translation>
    </message>
    <message>
        <source>ロール{0}回ごとのSTOPで{1}%の確率：次のロールの出目が{2}</source>
        <translation>STOP after every {0} rolls: {1}% chance the next roll is a {2}</translation>
    </message>
    <message>
        <source>一定以下ダメージ無効 / 初撃軽減</source>
        <translation>Shrugs off small hits / softens the first one</translation>
    </message>
    <message>
        <source>回避率あり（高ダメほど回避率上昇）</source>
        <translation>Dodges (the bigger the hit, the likelier)</translation>
    </message>
    <message>
        <source>出目順固定（123123...）</source>
        <translation>Rolls in a fixed order (123123...)</translation>
    </message>
    <message>
        <source>4の倍数到達時、次の1回だけ面が123123</source>
        <translation>At every multiple of 4, the next roll alone uses the faces 123123</translation>
    </message>
</context>
<context>
    <name>challenge</name>
    <message>
        <source>敵のHP +{}%</source>
        <translation>Enemy HP +{}%</translation>
    </message>
    <message>
        <source>中ボスとボスのHP +{}%</source>
        <translation>Mid-boss and boss HP +{}%</translation>
    </message>
    <message>
        <source>敵の攻撃 +{}</source>
        <translation>Enemy attack +{}</translation>
    </message>
    <message>
        <source>開始時の最大HP -{}</source>
        <translation>Starting max HP -{}</translation>
    </message>
    <message>
        <source>戦闘の報酬ゴールド -{}%</source>
        <translation>Battle gold -{}%</translation>
    </message>
    <message>
        <source>ショップの価格 +{}G</source>
        <translation>Shop prices +{}G</translation>
    </message>
    <message>
        <source>挑戦レベルは0〜{}</source>
        <translation>Challenge levels go from 0 to {}</translation>
    </message>
    <message>
        <source>挑戦レベル{0}は未解放：レベル{1}で勝利すると解放</source>
        <translation>Challenge level {0} is locked: win at level {1} to open it</translation>
    </message>
</context>
<context>
    <name>compendium</name>
    <message>
        <source>効果：{}</source>
        <translation>Effect: {}</translation>
    </message>
    <message>
        <source>副作用：{}</source>
        <translation>Drawback: {}</translation>
    </message>
    <message>
        <source>使用：{0}・価格 {1}G</source>
        <translation>Use: {0} · Price {1}G</translation>
    </message>
    <message>
        <source>パッシブ</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>アクティブ・使うと{}戦闘待つ</source>
        <translation>Active · waits {} battles after use</translation>
    </message>
    <message>
        <source>HP {0}・攻撃 {1}</source>
        <translation>HP {0} · Attack {1}</translation>
    </message>
    <message>
        <source>ロールする面に1が{}個加わる</source>
        <translation>Adds {} extra 1s to the faces rolled</translation>
    </message>
    <message>
        <source>1以外が出たROLLでHP-{0}、STOPでHP-{1}</source>
        <translation>HP -{0} on a ROLL that isn&apos;t a 1, HP -{1} on STOP</translation>
    </message>
    <message>
        <source>STOPのダメージ×{}</source>
        <translation>STOP damage ×{}</translation>
    </message>
    <message>
        <source>敵の攻撃×{}</source>
        <translation>Enemy attacks ×{}</translation>
    </message>
    <message>
        <source>残りターンは敵の攻撃ごとに1減り、勝った戦闘の終わりにも1減る</source>
        <translation>Turns left drop by 1 each enemy attack, and by 1 more when you win a battle</translation>
    </message>
    <message>
        <source>{0} {1}：{2}</source>
        <translation>{0} {1}: {2}</translation>
    </message>
    <message>
        <source>{0} {1}：{2}／{3}</source>
        <translation>{0} {1}: {2} / {3}</translation>
    </message>
    <message>
        <source>フロア{}に出る</source>
        <translation>Appears on floor {}</translation>
    </message>
    <message>
        <source>能力：{}</source>
        <translation>Ability: {}</translation>
    </message>
    <message>
        <source>ショップ・イベント・ボーナスドロップで手に入れると記録</source>
        <translation>Logged once you get it from the shop, an event or a bonus drop</translation>
    </message>
    <message>
        <source>スキルを手に入れると記録</source>
        <translation>Logged once you get the skill</translation>
    </message>
    <message>
        <source>フロア{}まで進むと出会える</source>
        <translation>Reach floor {} to meet it</translation>
    </message>
    <message>
        <source>フロア{}のボスとして出会える</source>
        <translation>Met as the boss of floor {}</translation>
    </message>
    <message>
        <source>戦闘の後のイベントで出会える</source>
        <translation>Met in an event between battles</translation>
    </message>
    <message>
        <source>イベントで効果を受けると記録</source>
        <translation>Logged once an event gives you the effect</translation>
    </message>
</context>
<context>
    <name>effect</name>
    <message>
        <source>歪み</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>反動</source>
        <translation>Recoil</translation>
    </message>
    <message>
        <source>先読み</source>
        <translation>Foresight</translation>
    </message>
    <message>
        <source>集中</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>加護</source>
        <translation>Blessing</translation>
    </message>
    <message>
        <source>脆弱</source>
        <translation>Vulnerable</translation>
    </message>
    <message>
        <source>不整合</source>
        <translation>Inconsistency</translation>
    </message>
    <message>
        <source>歪み：1が2個追加される（バーストしやすい）</source>
        <translation>Warp: two extra 1s (busts come easier)</translation>
    </message>
    <message>
        <source>反動：ロール時HP-1、止める時HP-2</source>
        <translation>Recoil: HP -1 per roll, HP -2 on STOP</translation>
    </message>
    <message>
        <source>先読み：次の出目を事前表示</source>
        <translation>Foresight: shows the next roll ahead</translation>
    </message>
    <message>
        <source>集中：与ダメージ+20%</source>
        <translation>Focus: damage dealt +20%</translation>
    </message>
    <message>
        <source>加護：次の敵攻撃を無効化（1回のみ）</source>
        <translation>Blessing: blocks the next enemy attack (once)</translation>
    </message>
    <message>
        <source>脆弱：被ダメージ+25%</source>
        <translation>Vulnerable: damage taken +25%</translation>
    </message>
    <message>
        <source>不整合：1が3個追加される（さらにバーストしやすい）</source>
        <translation>Inconsistency: three extra 1s (busts come even easier)</translation>
    </message>
</context>
<context>
    <name>enemy</name>
    <message>
        <source>序盤A</source>
        <translation>Early Foe A</translation>
    </message>
    <message>
        <source>序盤B</source>
        <translation>Early Foe B</translation>
    </message>
    <message>
        <source>中盤A</source>
        <translation>Mid Foe A</translation>
    </message>
    <message>
        <source>中盤B</source>
        <translation>Mid Foe B</translation>
    </message>
    <message>
        <source>終盤</source>
        <translation>Late Foe</translation>
    </message>
    <message>
        <source>防御型</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>回避型</source>
        <translation>Evader</translation>
    </message>
    <message>
        <source>妨害型</source>
        <translation>Jammer</translation>
    </message>
    <message>
        <source>メタボス</source>
        <translation>Meta Boss</translation>
    </message>
    <message>
        <source>中ボス</source>
        <translation>Mid-boss</translation>
    </message>
    <message>
        <source>強中ボス</source>
        <translation>Big Mid-boss</translation>
    </message>
</context>
<context>
    <name>event</name>
    <message>
        <source>集中+1（上限未満なら）</source>
        <translation>Focus: damage dealt +20%</translation>
    </message>
    <message>
        <source>歪み付与（任意の1面を1に）</source>
        <translation>Warp: two extra 1s</translation>
    </message>
    <message>
        <source>何も起きない</source>
        <translation>Nothing happens</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>{gold}G獲得</source>
        <translation>+{gold}G</translation>
    </message>
    <message>
        <source>反動+10%（段階加算）</source>
        <translation>Recoil: HP -1 on ROLL, -2 on STOP</translation>
    </message>
    <message>
        <source>先読みを獲得（未取得時のみ）</source>
        <translation>Foresight: see the next roll (if not active yet)</translation>
    </message>
    <message>
        <source>{item}獲得</source>
        <translation>+1 {item}</translation>
    </message>
    <message>
        <source>即時HP-{hpCost}</source>
        <translation>HP -{hpCost} at once</translation>
    </message>
    <message>
        <source>最大HP-{maxHpCost}（ラン内）</source>
        <translation>Max HP -{maxHpCost} (this run)</translation>
    </message>
    <message>
        <source>脆弱+25%</source>
        <translation>Vulnerable: damage taken +25%</translation>
    </message>
    <message>
        <source>HP+{heal}</source>
        <translation>HP +{heal}</translation>
    </message>
    <message>
        <source>加護を獲得</source>
        <translation>Blessing: the next enemy attack is blocked</translation>
    </message>
    <message>
        <source>不整合付与（発動回数+1）</source>
        <translation>Inconsistency: three extra 1s</translation>
    </message>
    <message>
        <source>ひび割れた祭壇</source>
        <translation>The Cracked Altar</translation>
    </message>
    <message>
        <source>薄暗い空間に、古い祭壇が鎮座している。サイコロの目のような模様が、鈍く光っている。</source>
        <translation>An old altar sits in the gloom. Patterns like the pips of a die glow dully on it.</translation>
    </message>
    <message>
        <source>力を引き出す</source>
        <translation>Draw out its power</translation>
    </message>
    <message>
        <source>慎重に祈る</source>
        <translation>Pray with care</translation>
    </message>
    <message>
        <source>破壊する</source>
        <translation>Smash it</translation>
    </message>
    <message>
        <source>歪んだ占い師</source>
        <translation>The Warped Fortune-Teller</translation>
    </message>
    <message>
        <source>ローブをまとった人物が、あなたのサイコロをじっと見つめる。「未来は…代償次第だ」</source>
        <translation>A robed figure stares hard at your die. &quot;The future… depends on the price.&quot;</translation>
    </message>
    <message>
        <source>未来を覗く</source>
        <translation>Peek at the future</translation>
    </message>
    <message>
        <source>安全な助言を求める</source>
        <translation>Ask for safe advice</translation>
    </message>
    <message>
        <source>無視して立ち去る</source>
        <translation>Ignore them and leave</translation>
    </message>
    <message>
        <source>血の契約書</source>
        <translation>The Blood Contract</translation>
    </message>
    <message>
        <source>机の上に置かれた一枚の契約書。赤い文字で、条件が書かれている。</source>
        <translation>A single contract lies on the desk. Its terms are written in red.</translation>
    </message>
    <message>
        <source>署名する</source>
        <translation>Sign it</translation>
    </message>
    <message>
        <source>条件を緩める</source>
        <translation>Soften the terms</translation>
    </message>
    <message>
        <source>破り捨てる</source>
        <translation>Tear it up</translation>
    </message>
    <message>
        <source>放棄された工房</source>
        <translation>The Abandoned Workshop</translation>
    </message>
    <message>
        <source>壊れた装置と、使えそうな部品が散らばっている。</source>
        <translation>Broken machines lie about, among parts that look usable.</translation>
    </message>
    <message>
        <source>装甲を組み直す</source>
        <translation>Rebuild the armor</translation>
    </message>
    <message>
        <source>使える部品だけ持ち去る</source>
        <translation>Take only the useful parts</translation>
    </message>
    <message>
        <source>無理に動かす</source>
        <translation>Force it to run</translation>
    </message>
    <message>
        <source>静かな泉</source>
        <translation>The Quiet Spring</translation>
    </message>
    <message>
        <source>澄んだ水が静かに湧き出ている。触れれば、何かが変わそうだ。</source>
        <translation>Clear water wells up quietly. Touch it, and something may change.</translation>
    </message>
    <message>
        <source>水を飲む</source>
        <translation>Drink the water</translation>
    </message>
    <message>
        <source>サイコロを浸す</source>
        <translation>Dip your die</translation>
    </message>
    <message>
        <source>水を汲んで売る</source>
        <translation>Bottle it and sell it</translation>
    </message>
</context>
<context>
    <name>item</name>
    <message>
        <source>再振りトークン</source>
        <translation>Reroll Token</translation>
    </message>
    <message>
        <source>セーフティネット</source>
        <translation>Safety Net</translation>
    </message>
    <message>
        <source>倍化装置</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>限界突破</source>
        <translation>Limit Break</translation>
    </message>
    <message>
        <source>全賭けスイッチ</source>
        <translation>All-In Switch</translation>
    </message>
    <message>
        <source>回復パック</source>
        <translation>Heal Pack</translation>
    </message>
    <message>
        <source>増設装甲</source>
        <translation>Armor Plating</translation>
    </message>
    <message>
        <source>浄化装置</source>
        <translation>Purifier</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>振る前（1ターン1個）</source>
        <translation>Before a roll (1 per turn)</translation>
    </message>
    <message>
        <source>直前の出目を無効にして振り直す</source>
        <translation>Cancels the last roll and rolls again</translation>
    </message>
    <message>
        <source>この戦闘で最初の『1』を無視</source>
        <translation>Ignores the battle&apos;s first &quot;1&quot;</translation>
    </message>
    <message>
        <source>OTK</source>
        <translation>OTK</translation>
    </message>
    <message>
        <source>次に止めた時、与えるダメージ×2</source>
        <translation>Your next STOP deals ×2 damage</translation>
    </message>
    <message>
        <source>次の敵ターン被ダメ+50%</source>
        <translation>Next enemy turn hurts +50%</translation>
    </message>
    <message>
        <source>このターン、1が出ても即終了せず、その直後にもう1回だけ振れる（2回目は通常）</source>
        <translation>This turn a 1 doesn&apos;t end it: you get one more roll right after (that one counts as usual)</translation>
    </message>
    <message>
        <source>最大HP-5（ラン内）</source>
        <translation>Max HP -5 (for the run)</translation>
    </message>
    <message>
        <source>この戦闘中、バーストしても蓄積が0にならない</source>
        <translation>This battle, a bust doesn&apos;t wipe the bank</translation>
    </message>
    <message>
        <source>即時HP-10（最大HPは減らない）</source>
        <translation>HP -10 at once (max HP stays)</translation>
    </message>
    <message>
        <source>耐久</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>いつでも（戦闘中可）</source>
        <translation>Anytime (in battle too)</translation>
    </message>
    <message>
        <source>いつでも</source>
        <translation>Anytime</translation>
    </message>
    <message>
        <source>最大HP+5（現在HPも+5）</source>
        <translation>Max HP +5 (HP +5 too)</translation>
    </message>
    <message>
        <source>最大+15（上限到達で除外）</source>
        <translation>Up to +15 (then off the shelves)</translation>
    </message>
    <message>
        <source>調整</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>デバフを1つ解除（ショップ解除と同等）</source>
        <translation>Clears one debuff (like the shop&apos;s cleanse)</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>🧾 RUN開始：プリセット「{}」</source>
        <translation>🧾 RUN START: preset &quot;{}&quot;</translation>
    </message>
    <message>
        <source>⚔️ BATTLE START：敵「{}」</source>
        <translation>⚔️ BATTLE START: &quot;{}&quot;</translation>
    </message>
    <message>
        <source>⚔️ BATTLE START：敵「{}」（中ボス）</source>
        <translation>⚔️ BATTLE START: &quot;{}&quot; (mid-boss)</translation>
    </message>
    <message>
        <source>⚔️ BATTLE START：敵「{}」（BOSS）</source>
        <translation>⚔️ BATTLE START: &quot;{}&quot; (BOSS)</translation>
    </message>
    <message>
        <source>🧠 能力（要約）：{}</source>
        <translation>🧠 Ability (in short): {}</translation>
    </message>
    <message>
        <source>🔮 先読み：次の出目は {}</source>
        <translation>🔮 Foresight: the next roll is {}</translation>
    </message>
    <message>
        <source>🛏 回復ポイント：HP+{}（{}/{}）</source>
        <translation>🛏 Rest point: HP +{} ({}/{})</translation>
    </message>
    <message>
        <source>➡️ FLOOR {}（ボス直前）</source>
        <translation>➡️ FLOOR {} (boss ahead)</translation>
    </message>
    <message>
        <source>🎯 妨害型能力：出目固定 → {}</source>
        <translation>🎯 Jammer&apos;s ability: roll fixed → {}</translation>
    </message>
    <message>
        <source>🎯 メタボス能力：出目固定終了 → {}</source>
        <translation>🎯 Meta Boss&apos;s ability: last fixed roll → {}</translation>
    </message>
    <message>
        <source>🛡️ 生命保険：1を回避 → {}（今戦闘残り0回）</source>
        <translation>🛡️ Life Insurance: dodged a 1 → {} (0 left this battle)</translation>
    </message>
    <message>
        <source>🎲 ROLL: {} ➕ 少しの追加：+1 → {}</source>
        <translation>🎲 ROLL: {} ➕ Little Extra: +1 → {}</translation>
    </message>
    <message>
        <source>🎲 ROLL: {}</source>
        <translation>🎲 ROLL: {}</translation>
    </message>
    <message>
        <source>🩸 反動：ROLLでHP-1</source>
        <translation>🩸 Recoil: HP -1 on ROLL</translation>
    </message>
    <message>
        <source>🛡 セーフティネット発動：この1は無視</source>
        <translation>🛡 Safety Net: this 1 doesn&apos;t count</translation>
    </message>
    <message>
        <source>🚀 限界突破発動：この1はターン継続（もう一回振れる）</source>
        <translation>🚀 Limit Break: the turn goes on past this 1 (one more roll)</translation>
    </message>
    <message>
        <source>🎰 全賭け：バーストでも蓄積は維持</source>
        <translation>🎰 All-In: bust, but the bank stays</translation>
    </message>
    <message>
        <source>💥 バースト：蓄積が0に戻った</source>
        <translation>💥 Bust: the bank is back to 0</translation>
    </message>
    <message>
        <source>🧮 計算者発動：{}回目のロール → 次の出目は {}</source>
        <translation>🧮 Calculator: roll #{} → the next roll is {}</translation>
    </message>
    <message>
        <source>🩸 反動：STOPでHP-2</source>
        <translation>🩸 Recoil: HP -2 on STOP</translation>
    </message>
    <message>
        <source>🛡️ ご安全に：被ダメ-20%（3回以下で止めた）</source>
        <translation>🛡️ Safety First: damage taken -20% (stopped within 3 rolls)</translation>
    </message>
    <message>
        <source>⚔️ 背水の陣：HP≤30% → 与ダメ+30%</source>
        <translation>⚔️ Last Stand: HP ≤ 30% → damage dealt +30%</translation>
    </message>
    <message>
        <source>🛡️ 防御型能力：初撃軽減{}% → ダメージ{}</source>
        <translation>🛡️ Defender&apos;s ability: first hit cut by {}% → damage {}</translation>
    </message>
    <message>
        <source>🛡️ 防御型能力：{}以下のダメージ無効</source>
        <translation>🛡️ Defender&apos;s ability: damage of {} or less blocked</translation>
    </message>
    <message>
        <source>💨 回避型能力：攻撃を回避！（回避率{}%）</source>
        <translation>💨 Evader&apos;s ability: dodged! ({}% dodge chance)</translation>
    </message>
    <message>
        <source>📊 ロール回数：{}回（{}の倍数到達、能力不発）</source>
        <translation>📊 Rolls: {} (a multiple of {}, the ability misfired)</translation>
    </message>
    <message>
        <source>⚠️ メタボス能力発動：{}回目のロール（{}の倍数！{}%確率）次のターン出目固定</source>
        <translation>⚠️ Meta Boss&apos;s ability: roll #{} (a multiple of {}! {}% chance) next turn&apos;s roll is fixed</translation>
    </message>
    <message>
        <source>🛑 STOP：BANK {} → 確定ダメージ {}</source>
        <translation>🛑 STOP: BANK {} → damage dealt {}</translation>
    </message>
    <message>
        <source>👾 敵HP: {} → {}</source>
        <translation>👾 Enemy HP: {} → {}</translation>
    </message>
    <message>
        <source>👿 敵ターン（バースト）</source>
        <translation>👿 Enemy turn (bust)</translation>
    </message>
    <message>
        <source>👿 敵ターン（STOP）</source>
        <translation>👿 Enemy turn (STOP)</translation>
    </message>
    <message>
        <source>✨ 加護発動：敵の攻撃を無効化</source>
        <translation>✨ Blessing: the enemy&apos;s attack is blocked</translation>
    </message>
    <message>
        <source>💢 敵の攻撃: {}</source>
        <translation>💢 Enemy attack: {}</translation>
    </message>
    <message>
        <source>❤️ プレイヤーHP: {} → {}</source>
        <translation>❤️ Player HP: {} → {}</translation>
    </message>
    <message>
        <source>⏳ ターン経過：バフ・デバフ更新</source>
        <translation>⏳ Turn over: buffs and debuffs tick</translation>
    </message>
    <message>
        <source>⏳ 戦闘終了：バフ・デバフ更新</source>
        <translation>⏳ Battle over: buffs and debuffs tick</translation>
    </message>
    <message>
        <source>  {}：終了</source>
        <translation>  {}: over</translation>
    </message>
    <message>
        <source>  {}：{}T → {}T</source>
        <translation>  {}: {}T → {}T</translation>
    </message>
    <message>
        <source>☠️ 倒れた… RUN失敗</source>
        <translation>☠️ You fell… RUN FAILED</translation>
    </message>
    <message>
        <source>☠️ 反動で倒れた…</source>
        <translation>☠️ Felled by recoil…</translation>
    </message>
    <message>
        <source>💀 HP 0！再振りトークンで復活できます</source>
        <translation>💀 HP 0! A Reroll Token can bring you back</translation>
    </message>
    <message>
        <source>☠️ RUN失敗…</source>
        <translation>☠️ RUN FAILED…</translation>
    </message>
    <message>
        <source>💰 報酬 +{} G（所持: {} G）</source>
        <translation>💰 Reward +{} G (gold: {} G)</translation>
    </message>
    <message>
        <source>🏆 全てのフロアを制覇！RUN CLEAR!!</source>
        <translation>🏆 Every floor conquered! RUN CLEAR!!</translation>
    </message>
    <message>
        <source>🎁 ボーナスドロップ：{} を獲得！</source>
        <translation>🎁 Bonus drop: got {}!</translation>
    </message>
    <message>
        <source>💰 報酬：{}G獲得（所持: {}G）</source>
        <translation>💰 Reward: +{}G (gold: {}G)</translation>
    </message>
    <message>
        <source>🎁 報酬を選択してください</source>
        <translation>🎁 Pick your reward</translation>
    </message>
    <message>
        <source>💊 HP回復+{}（{} → {}）</source>
        <translation>💊 HP healed +{} ({} → {})</translation>
    </message>
    <message>
        <source>━━━ 🎲 サイコロ進化 ━━━</source>
        <translation>━━━ 🎲 Die evolution ━━━</translation>
    </message>
    <message>
        <source>▶ 面数：{}面 → {}面</source>
        <translation>▶ Faces: {} → {}</translation>
    </message>
    <message>
        <source>▶ 追加された出目：{}, {}</source>
        <translation>▶ New faces: {}, {}</translation>
    </message>
    <message>
        <source>▶ 追加された出目：</source>
        <translation>▶ New faces:</translation>
    </message>
    <message>
        <source>▶ 最大強化値：+{} → +{}</source>
        <translation>▶ Max boost: +{} → +{}</translation>
    </message>
    <message>
        <source>▶ デメリット：最大HP-{}（{} → {}）</source>
        <translation>▶ Drawback: max HP -{} ({} → {})</translation>
    </message>
    <message>
        <source>━━━━━━━━━━━━━━━</source>
        <translation>━━━━━━━━━━━━━━━</translation>
    </message>
    <message>
        <source>⬆️ 出目調整：出目 {} が {} → {} に強化</source>
        <translation>⬆️ Face tuning: face {} boosted {} → {}</translation>
    </message>
    <message>
        <source>⬆️ 出目調整：ランダムな出目に+1</source>
        <translation>⬆️ Face tuning: +1 to a random face</translation>
    </message>
    <message>
        <source>✨ スキル獲得：{}</source>
        <translation>✨ Skill gained: {}</translation>
    </message>
    <message>
        <source>🔧 自動装備（装備中: {}/2）</source>
        <translation>🔧 Equipped at once ({}/2 equipped)</translation>
    </message>
    <message>
        <source>📦 所持スキルに追加（装備枠満杯）</source>
        <translation>📦 Added to your skills (slots full)</translation>
    </message>
    <message>
        <source>❌ 報酬を受け取らなかった</source>
        <translation>❌ Reward left behind</translation>
    </message>
    <message>
        <source>🛒 SHOP（FLOOR {}）: {}枠</source>
        <translation>🛒 SHOP (FLOOR {}): {} slots</translation>
    </message>
    <message>
        <source>🛒 購入：{} -{}G（残り: {}G）</source>
        <translation>🛒 Bought: {} -{}G ({}G left)</translation>
    </message>
    <message>
        <source>✨ スキル自動装備：{}（装備中: {}/2）</source>
        <translation>✨ Skill equipped at once: {} ({}/2 equipped)</translation>
    </message>
    <message>
        <source>📦 スキル所持：{}（装備枠満杯）</source>
        <translation>📦 Skill kept: {} (slots full)</translation>
    </message>
    <message>
        <source>🔄 ショップをリロール（{}G消費）</source>
        <translation>🔄 Shop rerolled ({}G spent)</translation>
    </message>
    <message>
        <source>💸 お金が足りない（{}G）</source>
        <translation>💸 Not enough gold ({}G)</translation>
    </message>
    <message>
        <source>⛔ リロールに{}G必要（所持金不足）</source>
        <translation>⛔ A reroll costs {}G (not enough gold)</translation>
    </message>
    <message>
        <source>⛔ このターンはもうアイテムを使えない</source>
        <translation>⛔ No more items this turn</translation>
    </message>
    <message>
        <source>🎟 再振りトークン：まだロールしていません</source>
        <translation>🎟 Reroll Token: no roll yet</translation>
    </message>
    <message>
        <source>🎟 再振りトークン：出目が「1」の時のみ使用可能</source>
        <translation>🎟 Reroll Token: only right after a &quot;1&quot;</translation>
    </message>
    <message>
        <source>🎟 再振りトークン：使用できません（HP記録なし）</source>
        <translation>🎟 Reroll Token: can&apos;t be used (no HP to restore)</translation>
    </message>
    <message>
        <source>🎟 再振りトークン：「1」で受けたダメージを無効化！HP回復 → {}</source>
        <translation>🎟 Reroll Token: the &quot;1&quot;&apos;s damage is undone! HP back to {}</translation>
    </message>
    <message>
        <source>🛡 セーフティネット：戦闘で最初の「1」を無視</source>
        <translation>🛡 Safety Net: the battle&apos;s first &quot;1&quot; won&apos;t count</translation>
    </message>
    <message>
        <source>🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）</source>
        <translation>🧰 Doubler: next STOP deals ×2 damage (next enemy turn hurts +50%)</translation>
    </message>
    <message>
        <source>🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）</source>
        <translation>🚀 Limit Break: one more roll this turn even on a 1 (MaxHP -5)</translation>
    </message>
    <message>
        <source>🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない</source>
        <translation>🎰 All-In Switch: HP -10, a bust keeps the bank</translation>
    </message>
    <message>
        <source>💊 回復パック：HP+10</source>
        <translation>💊 Heal Pack: HP +10</translation>
    </message>
    <message>
        <source>🛡 増設装甲：最大HP+5（HPも+5）</source>
        <translation>🛡 Armor Plating: max HP +5 (HP +5 too)</translation>
    </message>
    <message>
        <source>🧼 浄化装置：解除できるデバフなし</source>
        <translation>🧼 Purifier: no debuff to clear</translation>
    </message>
    <message>
        <source>🧼 浄化装置：{}を解除</source>
        <translation>🧼 Purifier: {} cleared</translation>
    </message>
    <message>
        <source>ℹ️ {}</source>
        <translation>ℹ️ {}</translation>
    </message>
    <message>
        <source>✨ 少しの追加：発動（CD: {}戦闘）</source>
        <translation>✨ Little Extra: on (CD: {} battles)</translation>
    </message>
    <message>
        <source>🔧 スキル装備：なし（装備中: {}/{}）</source>
        <translation>🔧 Skills equipped: none ({}/{} equipped)</translation>
    </message>
    <message>
        <source>🔧 スキル装備：{}（装備中: {}/{}）</source>
        <translation>🔧 Skills equipped: {} ({}/{} equipped)</translation>
    </message>
    <message>
        <source>🔧 スキル装備：{}, {}（装備中: {}/{}）</source>
        <translation>🔧 Skills equipped: {}, {} ({}/{} equipped)</translation>
    </message>
    <message>
        <source>❓ EVENT「{}」（FLOOR {}）</source>
        <translation>❓ EVENT &quot;{}&quot; (FLOOR {})</translation>
    </message>
    <message>
        <source>👉 選択{}：{}</source>
        <translation>👉 Choice {}: {}</translation>
    </message>
    <message>
        <source>✨ 効果：{}</source>
        <translation>✨ Gain: {}</translation>
    </message>
    <message>
        <source>💰 +{} G（所持: {} G）</source>
        <translation>💰 +{} G (gold: {} G)</translation>
    </message>
    <message>
        <source>🎁 アイテム獲得：{}</source>
        <translation>🎁 Item gained: {}</translation>
    </message>
    <message>
        <source>💊 HP+{}（{} → {}）</source>
        <translation>💊 HP +{} ({} → {})</translation>
    </message>
    <message>
        <source>🩸 代償：HP-{}（{}/{}）</source>
        <translation>🩸 Cost: HP -{} ({}/{})</translation>
    </message>
    <message>
        <source>🧬 代償：最大HP-{}（Max {}）</source>
        <translation>🧬 Cost: max HP -{} (Max {})</translation>
    </message>
    <message>
        <source>✨ 効果付与：{}（{}T）</source>
        <translation>✨ Effect gained: {} ({}T)</translation>
    </message>
    <message>
        <source>✨ 集中を獲得：与ダメージ+20%（{}T）</source>
        <translation>✨ Focus gained: damage dealt +20% ({}T)</translation>
    </message>
    <message>
        <source>✨ 加護を獲得：次の敵攻撃を無効化</source>
        <translation>✨ Blessing gained: the next enemy attack is blocked</translation>
    </message>
    <message>
        <source>⚠️ 付与/代償：{}</source>
        <translation>⚠️ Given / cost: {}</translation>
    </message>
    <message>
        <source>説明なし</source>
        <translation>No description</translation>
    </message>
</context>
<context>
    <name>preset</name>
    <message>
        <source>ノーマル</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>基準・偏りなし</source>
        <translation>The baseline · no bias</translation>
    </message>
    <message>
        <source>安定型</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>中間値が厚い・事故りにくい</source>
        <translation>Heavy in the middle · hard to wreck</translation>
    </message>
    <message>
        <source>攻撃型</source>
        <translation>Striker</translation>
    </message>
    <message>
        <source>最大値8を含む高火力</source>
        <translation>Big hits, up to an 8</translation>
    </message>
    <message>
        <source>博打型</source>
        <translation>Gambler</translation>
    </message>
    <message>
        <source>完全二極・最大振れ幅</source>
        <translation>All or nothing · the widest swings</translation>
    </message>
    <message>
        <source>テスト用</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>全て6・検証用</source>
        <translation>All 6s · for testing</translation>
    </message>
</context>
<context>
    <name>refusal</name>
    <message>
        <source>スキルはRUN開始時に選ぶ</source>
        <translation>Skills are chosen when a run starts</translation>
    </message>
    <message>
        <source>装備できるのは{}つまで</source>
        <translation>You can equip up to {}</translation>
    </message>
    <message>
        <source>{}を所持していない</source>
        <translation>You don&apos;t own {}</translation>
    </message>
    <message>
        <source>{}が重複している</source>
        <translation>{} is picked twice</translation>
    </message>
    <message>
        <source>戦闘中のみ</source>
        <translation>Only in battle</translation>
    </message>
    <message>
        <source>倒れている</source>
        <translation>You&apos;re down</translation>
    </message>
    <message>
        <source>BANKが0</source>
        <translation>BANK is 0</translation>
    </message>
    <message>
        <source>倒れていない</source>
        <translation>You&apos;re not down</translation>
    </message>
    <message>
        <source>ショップ中のみ</source>
        <translation>Only in the shop</translation>
    </message>
    <message>
        <source>その商品はない</source>
        <translation>No such offer</translation>
    </message>
    <message>
        <source>お金が足りない</source>
        <translation>Not enough gold</translation>
    </message>
    <message>
        <source>報酬画面のみ</source>
        <translation>Only on the reward screen</translation>
    </message>
    <message>
        <source>報酬を選択してください</source>
        <translation>Pick a reward first</translation>
    </message>
    <message>
        <source>その報酬はない</source>
        <translation>No such reward</translation>
    </message>
    <message>
        <source>その選択肢はない</source>
        <translation>No such choice</translation>
    </message>
    <message>
        <source>ボス前のみ</source>
        <translation>Only before the boss</translation>
    </message>
    <message>
        <source>効果なし</source>
        <translation>No such effect</translation>
    </message>
    <message>
        <source>装備されていません</source>
        <translation>Not equipped</translation>
    </message>
    <message>
        <source>クールダウン中（残り{}戦闘）</source>
        <translation>Cooling down ({} battles left)</translation>
    </message>
    <message>
        <source>戦闘中のみ使用可能</source>
        <translation>Only usable in battle</translation>
    </message>
    <message>
        <source>所持数が0です</source>
        <translation>You have none</translation>
    </message>
    <message>
        <source>死亡時は再振りトークンのみ使用可能</source>
        <translation>While down, only a Reroll Token works</translation>
    </message>
    <message>
        <source>このターンは既にアイテムを使用済み</source>
        <translation>Already used an item this turn</translation>
    </message>
    <message>
        <source>解除できるデバフなし</source>
        <translation>No debuff to clear</translation>
    </message>
    <message>
        <source>戦闘中はスキルを付け替えられない</source>
        <translation>Skills can&apos;t be swapped in battle</translation>
    </message>
    <message>
        <source>RUNは終了しています</source>
        <translation>The run is over</translation>
    </message>
</context>
<context>
    <name>reward</name>
    <message>
        <source>✨ {}</source>
        <translation>✨ {}</translation>
    </message>
    <message>
        <source>⬆️ 出目調整</source>
        <translation>⬆️ Face tuning</translation>
    </message>
    <message>
        <source>🎲 サイコロ進化</source>
        <translation>🎲 Die evolution</translation>
    </message>
    <message>
        <source>💊 HP回復+15</source>
        <translation>💊 Heal HP +15</translation>
    </message>
    <message>
        <source>❌ 受け取らない</source>
        <translation>❌ Skip it</translation>
    </message>
</context>
<context>
    <name>rule</name>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>1が出た後かHP 0で倒れた時に使える：最後のROLLの前のHP（最低1）に戻る。出目は振り直さない</source>
        <translation>Use it after rolling a 1 or on dropping to 0 HP: your HP goes back to what it was before the last ROLL (at least 1). Nothing is rerolled</translation>
    </message>
    <message>
        <source>使った後に出た1をひとつ無視：BANKもターンも続く。1戦闘に1回まで</source>
        <translation>Ignores the next 1 rolled after you use it: the BANK and the turn carry on. Once per battle</translation>
    </message>
    <message>
        <source>STOPのダメージ×{0}。副作用は倍化中にバーストした時だけ：その敵の攻撃×{1}</source>
        <translation>STOP damage ×{0}. The drawback hits only on a bust while armed: that enemy attack ×{1}</translation>
    </message>
    <message>
        <source>最大HPが{}以上だとショップに並ばない</source>
        <translation>No longer sold once your max HP is {} or more</translation>
    </message>
    <message>
        <source>残りターンが一番長いデバフ（{}）を消す。デバフがない時は使えない</source>
        <translation>Removes the debuff ({}) with the most turns left. Cannot be used without one</translation>
    </message>
    <message>
        <source>出た1を、1以外の面のどれかに変える（1戦闘に1回）</source>
        <translation>Turns a rolled 1 into one of the other faces (once per battle)</translation>
    </message>
    <message>
        <source>戦闘の{0}回目までのロールでSTOPすると、この戦闘の被ダメ{1}</source>
        <translation>STOP within the battle&apos;s first {0} rolls: damage taken {1} for the rest of it</translation>
    </message>
    <message>
        <source>使った戦闘の残りのROLLすべてに効き、1が出てもバーストしない</source>
        <translation>Works on every ROLL left in the battle you use it in: even a 1 does not bust</translation>
    </message>
    <message>
        <source>HPが最大HPの{0}%以下の間：STOPのダメージ×{1}、敵の攻撃×{2}</source>
        <translation>While your HP is at most {0}% of max: STOP damage ×{1}, enemy attack ×{2}</translation>
    </message>
    <message>
        <source>表示された出目が、そのまま次のROLLの出目になる</source>
        <translation>The face it shows is exactly what the next ROLL gives</translation>
    </message>
</context>
<context>
    <name>saikoro::AchievementsScreen</name>
    <message>
        <source>✅ 達成</source>
        <translation>✅ Reached</translation>
    </message>
    <message>
        <source>未達成</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <source>進み具合：%1/%2</source>
        <translation>Progress: %1/%2</translation>
    </message>
    <message>
        <source>%1：%2（%3）</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>🏆 実績</source>
        <translation>🏆 Achievements</translation>
    </message>
    <message>
        <source>⚠️ 戦績の記録が止まっているため、このセッションのランは実績に数えられません</source>
        <translation>⚠️ The run history is off, so this session&apos;s runs count toward no achievement</translation>
    </message>
    <message>
        <source>達成 %1/%2</source>
        <translation>Reached %1/%2</translation>
    </message>
    <message>
        <source>🎲 シードを指定したランもデイリーランも、ほかのランと同じく数えます</source>
        <translation>🎲 Seeded runs and daily runs count like any other run</translation>
    </message>
</context>
<context>
    <name>saikoro::BattleDialog</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>saikoro::BattleView</name>
    <message>
        <source>LOG</source>
        <translation>LOG</translation>
    </message>
</context>
<context>
    <name>saikoro::BossPrepView</name>
    <message>
        <source>回復ポイント（無料）</source>
        <translation>Rest point (free)</translation>
    </message>
    <message>
        <source>最大HPの50%回復（切り捨て）</source>
        <translation>Heal 50% of max HP (rounded down)</translation>
    </message>
    <message>
        <source>ショップ（通常仕様）</source>
        <translation>Shop (as usual)</translation>
    </message>
    <message>
        <source>購入は有料</source>
        <translation>Items cost gold</translation>
    </message>
    <message>
        <source>👑 ボス直前</source>
        <translation>👑 Before the boss</translation>
    </message>
    <message>
        <source>次は最終フロア（BOSS）です。準備する？</source>
        <translation>Next up: the final floor (BOSS). Get ready?</translation>
    </message>
    <message>
        <source>HP %1 → %2</source>
        <translation>HP %1 → %2</translation>
    </message>
    <message>
        <source>👑 待ち受けるボス：%1のどれか（各%2%）</source>
        <translation>👑 The boss ahead: one of %1 (%2% each)</translation>
    </message>
    <message>
        <source>・</source>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>saikoro::CombatantsPanel</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>（副作用：%1）</source>
        <translation> (side effect: %1)</translation>
    </message>
    <message>
        <source>👿 次の攻撃: %1</source>
        <translation>👿 Next attack: %1</translation>
    </message>
    <message>
        <source>👿 次の攻撃: %1〜%2</source>
        <translation>👿 Next attack: %1–%2</translation>
    </message>
    <message>
        <source>%1T</source>
        <translation>%1T</translation>
    </message>
    <message>
        <source>Enemy: %1  HP %2/%3</source>
        <translation>Enemy: %1  HP %2/%3</translation>
    </message>
    <message>
        <source>能力: %1</source>
        <translation>Ability: %1</translation>
    </message>
    <message>
        <source>Player HP %1/%2</source>
        <translation>Player HP %1/%2</translation>
    </message>
    <message>
        <source>有利な効果</source>
        <translation>Helpful effect</translation>
    </message>
    <message>
        <source>注意する効果</source>
        <translation>Harmful effect</translation>
    </message>
    <message>
        <source>・%1</source>
        <translation>· %1</translation>
    </message>
</context>
<context>
    <name>saikoro::CompendiumScreen</name>
    <message>
        <source>🎒 アイテム</source>
        <translation>🎒 Items</translation>
    </message>
    <message>
        <source>✨ スキル</source>
        <translation>✨ Skills</translation>
    </message>
    <message>
        <source>👾 敵</source>
        <translation>👾 Enemies</translation>
    </message>
    <message>
        <source>👑 ボス</source>
        <translation>👑 Bosses</translation>
    </message>
    <message>
        <source>❓ イベント</source>
        <translation>❓ Events</translation>
    </message>
    <message>
        <source>⏳ 効果</source>
        <translation>⏳ Effects</translation>
    </message>
    <message>
        <source>出会ったラン %1 ・ 使ったラン %2 ・ 勝利 %3</source>
        <translation>Met in %1 runs · used in %2 · won %3</translation>
    </message>
    <message>
        <source>📚 図鑑</source>
        <translation>📚 Compendium</translation>
    </message>
    <message>
        <source>出会った項目 %1 / %2</source>
        <translation>Entries met %1 / %2</translation>
    </message>
    <message>
        <source>⚠️ 戦績の記録は止まっています。このセッションのランは図鑑に数えられません</source>
        <translation>⚠️ Records are off: this session&apos;s runs won&apos;t count in the compendium</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
</context>
<context>
    <name>saikoro::ConfirmDialog</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>saikoro::DiceDialog</name>
    <message>
        <source>歪み：1を2個追加</source>
        <translation>Warp: two extra 1s</translation>
    </message>
    <message>
        <source>不整合：1を3個追加</source>
        <translation>Inconsistency: three extra 1s</translation>
    </message>
    <message>
        <source>現在のサイコロ（%1面）</source>
        <translation>Your die (%1 faces)</translation>
    </message>
    <message>
        <source>基本出目:</source>
        <translation>Base faces:</translation>
    </message>
    <message>
        <source>強化値:</source>
        <translation>Boosts:</translation>
    </message>
    <message>
        <source>  %1(+%2)</source>
        <translation>  %1(+%2)</translation>
    </message>
    <message>
        <source>一時効果:</source>
        <translation>Timed effects:</translation>
    </message>
    <message>
        <source>実際の出目:</source>
        <translation>Faces rolled now:</translation>
    </message>
</context>
<context>
    <name>saikoro::DicePanel</name>
    <message>
        <source>💥 バースト率 %1%（%2）</source>
        <translation>💥 Bust chance %1% (%2)</translation>
    </message>
    <message>
        <source>💥 バースト率 %1%</source>
        <translation>💥 Bust chance %1%</translation>
    </message>
    <message>
        <source>出目確認</source>
        <translation>Check the faces</translation>
    </message>
    <message>
        <source>🔮 先読み</source>
        <translation>🔮 Foresight</translation>
    </message>
    <message>
        <source>💀 HP 0！</source>
        <translation>💀 HP 0!</translation>
    </message>
    <message>
        <source>再振りトークンで復活するか、諦めるか選択してください</source>
        <translation>Come back with a Reroll Token, or give up</translation>
    </message>
    <message>
        <source>次: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message>
        <source>ROLL</source>
        <translation>ROLL</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>🛑 STOP → 🩸 反動でHP 0（ダメージなし）</source>
        <translation>🛑 STOP → 🩸 recoil drops you to 0 HP (no damage)</translation>
    </message>
    <message>
        <source>🛑 STOP → %1ダメージ</source>
        <translation>🛑 STOP → %1 damage</translation>
    </message>
    <message>
        <source>（回避率 %1%）</source>
        <translation> (%1% dodge)</translation>
    </message>
    <message>
        <source> ☠️ 撃破</source>
        <translation> ☠️ KO</translation>
    </message>
</context>
<context>
    <name>saikoro::EnemyPicture</name>
    <message>
        <source>画像未読込: </source>
        <translation>Picture not loaded: </translation>
    </message>
</context>
<context>
    <name>saikoro::EventView</name>
    <message>
        <source>効果: %1  / 代償: %2</source>
        <translation>Gain: %1  / Cost: %2</translation>
    </message>
    <message>
        <source>※選択すると即戦闘へ移行</source>
        <translation>※ Choosing starts the battle at once</translation>
    </message>
    <message>
        <source>💰 %1G → %2G</source>
        <translation>💰 %1G → %2G</translation>
    </message>
    <message>
        <source>🧬 最大HP %1 → %2</source>
        <translation>🧬 Max HP %1 → %2</translation>
    </message>
    <message>
        <source>❤️ HP %1 → %2</source>
        <translation>❤️ HP %1 → %2</translation>
    </message>
    <message>
        <source>🎁 %1 +%2</source>
        <translation>🎁 %1 +%2</translation>
    </message>
    <message>
        <source>%1%2 +%3T</source>
        <translation>%1%2 +%3T</translation>
    </message>
    <message>
        <source>💥 1の出る確率 %1% → %2%</source>
        <translation>💥 Chance of a 1: %1% → %2%</translation>
    </message>
    <message>
        <source>→ 変化なし</source>
        <translation>→ No change</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
    <message>
        <source> ・ </source>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>saikoro::GameSettings</name>
    <message>
        <source>⚠️ 設定を保存できません（%1）。この起動中だけ有効です</source>
        <translation>⚠️ The settings can&apos;t be saved (%1). They last until you quit</translation>
    </message>
</context>
<context>
    <name>saikoro::HintGuide</name>
    <message>
        <source>🎲 ROLLで出目をBANKに貯めて、STOPでBANKをまとめて敵にぶつけよう！1が出るとバースト：BANKは消えて敵の番に。</source>
        <translation>🎲 ROLL adds the face to your BANK; STOP hits the enemy with the whole BANK! Roll a 1 and you bust: the BANK is lost and the enemy strikes.</translation>
    </message>
    <message>
        <source>💥 バースト！1が出てBANKが消えた…。バースト率が高いときは早めにSTOP！</source>
        <translation>💥 Bust! A 1 wiped out your BANK… When the bust chance is high, STOP early!</translation>
    </message>
    <message>
        <source>🛒 ゴールドでアイテムやスキルを買おう。カードをタップすると説明が見られるよ。</source>
        <translation>🛒 Spend your gold on items and skills. Tap a card to read what it does.</translation>
    </message>
    <message>
        <source>❓ イベント！どれか1つを選ぶと効果が出て、そのまま戦闘が始まるよ。</source>
        <translation>❓ An event! Pick one choice: its effect applies and the battle begins right away.</translation>
    </message>
    <message>
        <source>🎒 アイテムを手に入れた！戦闘中に「アイテム」から使えるよ（1ターン1個まで）。</source>
        <translation>🎒 You got an item! Use it in battle from &quot;Items&quot; (one per turn).</translation>
    </message>
    <message>
        <source>👑 ボス戦！ボスは特別な能力を持っている。能力の説明をよく読んでから振ろう。</source>
        <translation>👑 Boss fight! Every boss has a special ability: read it before you roll.</translation>
    </message>
    <message>
        <source>ヒント：どこかをタップするかキーを押すと閉じます</source>
        <translation>Hint: tap anywhere or press a key to close it</translation>
    </message>
    <message>
        <source>☠️ HPが0に！再振りトークンがあれば立て直せる。なければ「諦める」で結果へ。</source>
        <translation>☠️ Your HP hit 0! A Reroll Token can still save you; without one, &quot;Give up&quot; ends the run.</translation>
    </message>
</context>
<context>
    <name>saikoro::HowToPlayDialog</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>🎲 サイコロ</source>
        <translation>🎲 The die</translation>
    </message>
    <message>
        <source>プリセットごとに面の違うサイコロで戦うよ。「%1」の面は %2。勝利の報酬でサイコロを強くできる（最大%3面まで進化）。</source>
        <translation>Each preset fights with a die of its own faces. &quot;%1&quot; has %2. Rewards for a win make the die stronger (it can evolve up to %3 faces).</translation>
    </message>
    <message>
        <source>🎯 ROLL と STOP</source>
        <translation>🎯 ROLL and STOP</translation>
    </message>
    <message>
        <source>ROLLで出た目がBANKに貯まる。STOPでBANKをまとめて敵へのダメージに。敵のHPを0にすれば勝ち！ BANKの下に、いまSTOPしたときのダメージが出ているよ。</source>
        <translation>ROLL adds the face to your BANK. STOP hits the enemy with the whole BANK. Bring its HP to 0 and you win! Under the BANK you can see what a STOP would deal right now.</translation>
    </message>
    <message>
        <source>💥 バースト</source>
        <translation>💥 Busts</translation>
    </message>
    <message>
        <source>1が出るとバースト：BANKは0に戻り、敵のターンになる。「%1」のサイコロで始めたときは「%2」。BANKの下でいつでも確かめられる。</source>
        <translation>Roll a 1 and you bust: the BANK drops to 0 and the enemy takes its turn. A fresh &quot;%1&quot; die shows &quot;%2&quot;. Check it under the BANK at any time.</translation>
    </message>
    <message>
        <source>👾 敵のターン</source>
        <translation>👾 The enemy&apos;s turn</translation>
    </message>
    <message>
        <source>バーストのあとと、STOPで倒しきれなかったとき、敵が攻撃してくる。最初の敵「%1」はHP %2・攻撃 %3。次の攻撃のダメージは敵の下に出る。HPが0になるとラン終了（再振りトークンがあれば復活できる）。</source>
        <translation>After a bust, or a STOP that leaves it standing, the enemy strikes back. The first enemy, &quot;%1&quot;, has HP %2 · attack %3. Its next attack shows under it. At 0 HP the run is over (a Reroll Token can bring you back).</translation>
    </message>
    <message>
        <source>🎒 アイテムとスキル</source>
        <translation>🎒 Items and skills</translation>
    </message>
    <message>
        <source>アイテムは%1種類。ショップで買って、戦闘中にターンごとにひとつ使える。スキルは%2種類あり、同時に%3つまで装備できる（「🔧 スキル管理」）。</source>
        <translation>There are %1 items: buy them in the shop and use one per turn in battle. There are %2 skills; up to %3 can be equipped at once (&quot;🔧 Skills&quot;).</translation>
    </message>
    <message>
        <source>✨ 効果</source>
        <translation>✨ Effects</translation>
    </message>
    <message>
        <source>イベントの選択などで、数ターン続く効果が付く：%1。戦闘中は効果のチップをタップすると説明が見られる。「📚 図鑑」にはその数字も。</source>
        <translation>Event choices and more can give effects that last a few turns: %1. In battle, tap an effect chip to read what it does; the &quot;📚 Compendium&quot; has its numbers too.</translation>
    </message>
    <message>
        <source>👑 フロアとボス</source>
        <translation>👑 Floors and the boss</translation>
    </message>
    <message>
        <source>全%1フロア。途中に中ボス、ショップ、イベントがある。最後のフロアでは%2体のボスのどれかが待っている。ボスの前に回復かショップを選べる。</source>
        <translation>%1 floors in all, with mid-bosses, shops and events on the way. On the last floor one of %2 bosses awaits. Before the boss, choose a rest or the shop.</translation>
    </message>
    <message>
        <source>📖 遊び方</source>
        <translation>📖 How to play</translation>
    </message>
    <message>
        <source>◀ 前へ</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>次へ ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>saikoro::ItemPanel</name>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>諦める（GAME OVER）</source>
        <translation>Give up (GAME OVER)</translation>
    </message>
    <message>
        <source>💀 再振りトークンのみ使用可能</source>
        <translation>💀 Only a Reroll Token can help now</translation>
    </message>
    <message>
        <source>✓ このターン使用済み</source>
        <translation>✓ Used this turn</translation>
    </message>
    <message>
        <source>● 1ターン1個使用可能</source>
        <translation>● One item per turn</translation>
    </message>
</context>
<context>
    <name>saikoro::ItemScreen</name>
    <message>
        <source>🎒 アイテム</source>
        <translation>🎒 Items</translation>
    </message>
    <message>
        <source>所持アイテム:</source>
        <translation>Your items:</translation>
    </message>
    <message>
        <source>所持アイテムなし</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>アイテムを選択してください</source>
        <translation>Pick an item</translation>
    </message>
    <message>
        <source>%1 x%2</source>
        <translation>%1 x%2</translation>
    </message>
    <message>
        <source>カテゴリ：%1</source>
        <translation>Category: %1</translation>
    </message>
    <message>
        <source>使用タイミング：%1</source>
        <translation>When: %1</translation>
    </message>
    <message>
        <source>効果：%1</source>
        <translation>Effect: %1</translation>
    </message>
    <message>
        <source>副作用：%1</source>
        <translation>Side effect: %1</translation>
    </message>
    <message>
        <source>所持数：%1</source>
        <translation>Owned: %1</translation>
    </message>
    <message>
        <source>使用不可：%1</source>
        <translation>Can&apos;t use: %1</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>Use</translation>
    </message>
</context>
<context>
    <name>saikoro::KeyboardShortcuts</name>
    <message>
        <source>ショートカット：%1</source>
        <translation>Shortcut: %1</translation>
    </message>
</context>
<context>
    <name>saikoro::LogView</name>
    <message>
        <source>▲ 新着</source>
        <translation>▲ New</translation>
    </message>
    <message>
        <source>ログ</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>saikoro::PresetScreen</name>
    <message>
        <source>%1  / faces: %2</source>
        <translation>%1  / faces: %2</translation>
    </message>
    <message>
        <source>%1 ・ FLOOR %2/%3 ・ HP %4/%5 ・ %6G</source>
        <translation>%1 · FLOOR %2/%3 · HP %4/%5 · %6G</translation>
    </message>
    <message>
        <source>プリセット選択</source>
        <translation>Choose a preset</translation>
    </message>
    <message>
        <source>▶️ 続きから</source>
        <translation>▶️ Continue</translation>
    </message>
    <message>
        <source>🎲 シードで遊ぶ</source>
        <translation>🎲 Play a seed</translation>
    </message>
    <message>
        <source>📊 戦績</source>
        <translation>📊 Records</translation>
    </message>
    <message>
        <source>勝率・連勝・ボス・直近のラン</source>
        <translation>Wins · streaks · bosses · last runs</translation>
    </message>
    <message>
        <source>新しいランを始めますか？</source>
        <translation>Start a new run?</translation>
    </message>
    <message>
        <source>進行中のラン（%1）は破棄されます。</source>
        <translation>The run in progress (%1) will be lost.</translation>
    </message>
    <message>
        <source>破棄して始める</source>
        <translation>Drop it and start</translation>
    </message>
    <message>
        <source>📅 今日のデイリーラン（%1・シード %2）</source>
        <translation>📅 Today&apos;s daily run (%1 · seed %2)</translation>
    </message>
    <message>
        <source>次のランのシード: %1（プリセットを選んで開始）</source>
        <translation>Next run&apos;s seed: %1 (pick a preset to start)</translation>
    </message>
    <message>
        <source>シードを指定 ・ 今日のデイリーラン</source>
        <translation>Pick a seed · today&apos;s daily run</translation>
    </message>
    <message>
        <source>🔒 %1（%2）</source>
        <translation>🔒 %1 (%2)</translation>
    </message>
    <message>
        <source>レベル0：本来のゲーム ・ 勝利で次のレベルが解放</source>
        <translation>Level 0: the game as it is · a win opens the next level</translation>
    </message>
    <message>
        <source>レベル%1：%2（それまでのレベルの変更に加えて）</source>
        <translation>Level %1: %2 (on top of the levels below)</translation>
    </message>
    <message>
        <source>🔥 挑戦レベル %1</source>
        <translation>🔥 Challenge level %1</translation>
    </message>
    <message>
        <source>🏆 実績</source>
        <translation>🏆 Achievements</translation>
    </message>
    <message>
        <source>勝利の先の目標と、その進み具合</source>
        <translation>Goals beyond winning, and how close you are</translation>
    </message>
    <message>
        <source>📚 図鑑</source>
        <translation>📚 Compendium</translation>
    </message>
    <message>
        <source>📖 遊び方</source>
        <translation>📖 How to play</translation>
    </message>
</context>
<context>
    <name>saikoro::RecordsScreen</name>
    <message>
        <source>🏆 クリア</source>
        <translation>🏆 Cleared</translation>
    </message>
    <message>
        <source>☠️ 敗北</source>
        <translation>☠️ Defeated</translation>
    </message>
    <message>
        <source>🏳️ 中断</source>
        <translation>🏳️ Abandoned</translation>
    </message>
    <message>
        <source>%1：%2戦 %3勝（勝率 %4%）・ 最高 FLOOR %5 ・ 連勝 %6（最高 %7）</source>
        <translation>%1: %2 runs, %3 wins (%4%) · best FLOOR %5 · streak %6 (best %7)</translation>
    </message>
    <message>
        <source>%1%2 ・ %3 ・ %4 ・ %5 ・ FLOOR %6 ・ シード %7</source>
        <translation>%1%2 · %3 · %4 · %5 · FLOOR %6 · seed %7</translation>
    </message>
    <message>
        <source>📊 戦績</source>
        <translation>📊 Records</translation>
    </message>
    <message>
        <source>⚠️ 戦績の記録は止まっています。このセッションのランは記録されません</source>
        <translation>⚠️ Records are off. Runs this session won&apos;t be kept</translation>
    </message>
    <message>
        <source>🎲 まだ戦績がありません</source>
        <translation>🎲 No records yet</translation>
    </message>
    <message>
        <source>ランを終えると、ここに結果が残ります。勝っても負けても、一戦ごとに記録されます。</source>
        <translation>Finish a run and its result shows up here. Win or lose, every run counts.</translation>
    </message>
    <message>
        <source>まずはプリセットを選んで、サイコロを振ってみましょう！</source>
        <translation>Pick a preset and roll that die!</translation>
    </message>
    <message>
        <source>🎲 プリセット別（全%1ラン）</source>
        <translation>🎲 By preset (%1 runs in all)</translation>
    </message>
    <message>
        <source>📅 デイリーラン</source>
        <translation>📅 Daily runs</translation>
    </message>
    <message>
        <source>今日（%1）のベスト：%2 ・ FLOOR %3 ・ %4G</source>
        <translation>Today&apos;s best (%1): %2 · FLOOR %3 · %4G</translation>
    </message>
    <message>
        <source>今日（%1）はまだ挑戦していません</source>
        <translation>No try yet today (%1)</translation>
    </message>
    <message>
        <source>これまで %1回挑戦 ・ %2勝</source>
        <translation>Tries so far: %1 · wins: %2</translation>
    </message>
    <message>
        <source>👑 ボス</source>
        <translation>👑 Bosses</translation>
    </message>
    <message>
        <source>まだボスに出会っていません</source>
        <translation>No boss met yet</translation>
    </message>
    <message>
        <source>%1：遭遇 %2回 ・ 撃破 %3回</source>
        <translation>%1: met %2× · beaten %3×</translation>
    </message>
    <message>
        <source>💀 いちばん多い敗因</source>
        <translation>💀 Beaten most often by</translation>
    </message>
    <message>
        <source>%1（%2回）</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>まだ一度も負けていません 🎉</source>
        <translation>Never beaten yet 🎉</translation>
    </message>
    <message>
        <source>📈 到達フロア（直近%1ラン）</source>
        <translation>📈 Floors reached (last %1 runs)</translation>
    </message>
    <message>
        <source>緑: クリア ・ 赤: 敗北 ・ 灰: 中断</source>
        <translation>Green: cleared · red: defeated · grey: abandoned</translation>
    </message>
    <message>
        <source>🕘 直近のラン</source>
        <translation>🕘 Last runs</translation>
    </message>
    <message>
        <source>%1 🔥挑戦レベル%2</source>
        <translation>%1 🔥Challenge level %2</translation>
    </message>
</context>
<context>
    <name>saikoro::RewardView</name>
    <message>
        <source>✅ 敵撃破！</source>
        <translation>✅ Enemy down!</translation>
    </message>
    <message>
        <source>ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>次へ進む</source>
        <translation>Move on</translation>
    </message>
    <message>
        <source>🎁 報酬を選択してください</source>
        <translation>🎁 Pick your reward</translation>
    </message>
</context>
<context>
    <name>saikoro::RunEndView</name>
    <message>
        <source>同じプリセットで再挑戦</source>
        <translation>Try again, same preset</translation>
    </message>
    <message>
        <source>プリセット選択へ戻る</source>
        <translation>Back to the presets</translation>
    </message>
    <message>
        <source>シード: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>📝 記録を保存</source>
        <translation>📝 Save the record</translation>
    </message>
    <message>
        <source>ランの記録を保存</source>
        <translation>Save the run&apos;s record</translation>
    </message>
    <message>
        <source>ランの記録 (*.json)</source>
        <translation>Run records (*.json)</translation>
    </message>
    <message>
        <source>⚠️ 記録を保存できません（%1）</source>
        <translation>⚠️ Can&apos;t save the record (%1)</translation>
    </message>
    <message>
        <source>✅ 記録を保存しました：%1</source>
        <translation>✅ Record saved: %1</translation>
    </message>
    <message>
        <source>到達: FLOOR %1/%2</source>
        <translation>Reached: FLOOR %1/%2</translation>
    </message>
    <message>
        <source>所持金: %1G</source>
        <translation>Gold: %1G</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>LOG</translation>
    </message>
    <message>
        <source>🏆 RUN CLEAR!</source>
        <translation>🏆 RUN CLEAR!</translation>
    </message>
    <message>
        <source>☠️ GAME OVER</source>
        <translation>☠️ GAME OVER</translation>
    </message>
    <message>
        <source>🏆 実績解除！</source>
        <translation>🏆 Achievement unlocked!</translation>
    </message>
</context>
<context>
    <name>saikoro::RunHistory</name>
    <message>
        <source>⚠️ 戦績を記録できません（%1）。記録なしで続けます</source>
        <translation>⚠️ Can&apos;t keep records (%1). Playing on without them</translation>
    </message>
    <message>
        <source>壊れた記録を退避できません</source>
        <translation>the damaged records can&apos;t be moved aside</translation>
    </message>
    <message>
        <source>⚠️ 戦績の記録を読めなかったため %1 に退避し、新しく記録を始めます</source>
        <translation>⚠️ The records couldn&apos;t be read: moved to %1, starting fresh</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>another program is using them</translation>
    </message>
    <message>
        <source>書き込みが許されていません</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>they can&apos;t be opened</translation>
    </message>
    <message>
        <source>新しいバージョンのゲームの記録です</source>
        <translation>they come from a newer version of the game</translation>
    </message>
</context>
<context>
    <name>saikoro::RunSaves</name>
    <message>
        <source>⚠️ 保存されたランを復元できませんでした（%1 に退避）</source>
        <translation>⚠️ The saved run couldn&apos;t be restored (moved to %1)</translation>
    </message>
    <message>
        <source>⚠️ 保存されたランはもう終わっていました（%1 に退避）</source>
        <translation>⚠️ The saved run had already ended (moved to %1)</translation>
    </message>
    <message>
        <source>⚠️ ランを保存できません（%1）。次の行動で保存し直します</source>
        <translation>⚠️ Can&apos;t save the run (%1). Trying again on your next move</translation>
    </message>
</context>
<context>
    <name>saikoro::RunScreen</name>
    <message>
        <source>BOSS</source>
        <translation>BOSS</translation>
    </message>
    <message>
        <source>中ボス</source>
        <translation>Mid-boss</translation>
    </message>
    <message>
        <source>戦闘</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>FLOOR %1/%2  %3</source>
        <translation>FLOOR %1/%2  %3</translation>
    </message>
    <message>
        <source>報酬</source>
        <translation>Reward</translation>
    </message>
    <message>
        <source>ショップ</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>イベント</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>ボス直前</source>
        <translation>Before the boss</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>リスタート</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>リスタートしますか？</source>
        <translation>Restart?</translation>
    </message>
    <message>
        <source>進行中のランは破棄され、続きから再開できなくなります。</source>
        <translation>The run in progress is dropped and can&apos;t be continued.</translation>
    </message>
    <message>
        <source>破棄してリスタート</source>
        <translation>Drop it and restart</translation>
    </message>
    <message>
        <source> ｜ %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <source> ｜ %1G</source>
        <translation> | %1G</translation>
    </message>
    <message>
        <source> ｜ %1 ・ 🔥挑戦レベル%2</source>
        <translation> | %1 · 🔥Challenge level %2</translation>
    </message>
</context>
<context>
    <name>saikoro::Screen</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>saikoro::SeedDialog</name>
    <message>
        <source>🎲 シードで遊ぶ</source>
        <translation>🎲 Play a seed</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>例: 20261215</source>
        <translation>e.g. 20261215</translation>
    </message>
    <message>
        <source>このシードで遊ぶ</source>
        <translation>Play this seed</translation>
    </message>
    <message>
        <source>同じシードなら同じランになります（敵・出目・ショップの品揃え）。</source>
        <translation>Same seed, same run (enemies, rolls and shop stock).</translation>
    </message>
    <message>
        <source>デイリーラン：日付で決まるシード（UTC）。今日は全員が同じランです。</source>
        <translation>Daily run: the seed comes from the date (UTC). Everyone plays the same run today.</translation>
    </message>
    <message>
        <source>⚠️ シードは0〜%1の整数で入力してください</source>
        <translation>⚠️ Enter a whole number from 0 to %1</translation>
    </message>
</context>
<context>
    <name>saikoro::SettingsDialog</name>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>はやい</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>一瞬</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>On</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>⚙️ 設定</source>
        <translation>⚙️ Settings</translation>
    </message>
    <message>
        <source>🎵 音楽の音量</source>
        <translation>🎵 Music volume</translation>
    </message>
    <message>
        <source>🔔 効果音の音量</source>
        <translation>🔔 Sound volume</translation>
    </message>
    <message>
        <source>🔇 消音（M）</source>
        <translation>🔇 Mute (M)</translation>
    </message>
    <message>
        <source>🎬 アニメーション速度</source>
        <translation>🎬 Animation speed</translation>
    </message>
    <message>
        <source>🖥️ フルスクリーン（F11）</source>
        <translation>🖥️ Full screen (F11)</translation>
    </message>
    <message>
        <source>🔍 表示倍率</source>
        <translation>🔍 Interface scale</translation>
    </message>
    <message>
        <source>表示倍率は次に起動したときから反映されます。</source>
        <translation>The scale applies from the next launch.</translation>
    </message>
    <message>
        <source>－</source>
        <translation>−</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>+</translation>
    </message>
    <message>
        <source>ヒントをもう一度表示</source>
        <translation>Show the hints again</translation>
    </message>
    <message>
        <source>ヒントを表示しない</source>
        <translation>Hide the hints</translation>
    </message>
    <message>
        <source>画面効果を減らす</source>
        <translation>Reduce screen effects</translation>
    </message>
    <message>
        <source>ハイコントラスト</source>
        <translation>High contrast</translation>
    </message>
</context>
<context>
    <name>saikoro::ShopOfferCard</name>
    <message>
        <source>価格: %1G %2</source>
        <translation>Price: %1G %2</translation>
    </message>
    <message>
        <source>（スキル）</source>
        <translation>(skill)</translation>
    </message>
    <message>
        <source>購入</source>
        <translation>Buy</translation>
    </message>
</context>
<context>
    <name>saikoro::ShopView</name>
    <message>
        <source>🛒 ショップ（4枠）</source>
        <translation>🛒 Shop (4 slots)</translation>
    </message>
    <message>
        <source>退出して戦闘へ</source>
        <translation>Leave and fight</translation>
    </message>
    <message>
        <source>🔄 リロール (%1G)</source>
        <translation>🔄 Reroll (%1G)</translation>
    </message>
</context>
<context>
    <name>saikoro::SkillCard</name>
    <message>
        <source>パッシブ（常時発動）</source>
        <translation>Passive (always on)</translation>
    </message>
    <message>
        <source>アクティブ（手動発動）</source>
        <translation>Active (you trigger it)</translation>
    </message>
    <message>
        <source>タイプ：%1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>CD：%1戦闘</source>
        <translation>CD: %1 battles</translation>
    </message>
</context>
<context>
    <name>saikoro::SkillDialog</name>
    <message>
        <source>✨ スキル管理</source>
        <translation>✨ Skills</translation>
    </message>
    <message>
        <source>装備中（%1/2）:</source>
        <translation>Equipped (%1/2):</translation>
    </message>
    <message>
        <source>スキルを選択してください</source>
        <translation>Pick a skill</translation>
    </message>
    <message>
        <source>タイプ：%1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>パッシブ（常時発動）</source>
        <translation>Passive (always on)</translation>
    </message>
    <message>
        <source>アクティブ（手動発動）</source>
        <translation>Active (you trigger it)</translation>
    </message>
    <message>
        <source>クールダウン：%1戦闘</source>
        <translation>Cooldown: %1 battles</translation>
    </message>
    <message>
        <source>効果：%1</source>
        <translation>Effect: %1</translation>
    </message>
    <message>
        <source>装備状態：装備中 ★</source>
        <translation>Status: equipped ★</translation>
    </message>
    <message>
        <source>装備状態：未装備</source>
        <translation>Status: not equipped</translation>
    </message>
    <message>
        <source>パッシブスキル：装備中は常時発動</source>
        <translation>Passive skill: always on while equipped</translation>
    </message>
    <message>
        <source>使用不可：%1</source>
        <translation>Can&apos;t use: %1</translation>
    </message>
    <message>
        <source>発動する</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>saikoro::SkillManagementDialog</name>
    <message>
        <source>（残りCD: %1戦闘）</source>
        <translation> (CD left: %1 battles)</translation>
    </message>
    <message>
        <source>🔧 スキル管理</source>
        <translation>🔧 Skills</translation>
    </message>
    <message>
        <source>装備するスキル（%1/%2）:</source>
        <translation>Skills to equip (%1/%2):</translation>
    </message>
    <message>
        <source>所持スキルなし</source>
        <translation>No skills owned</translation>
    </message>
    <message>
        <source>変更不可：%1</source>
        <translation>Can&apos;t change: %1</translation>
    </message>
    <message>
        <source>装備を確定</source>
        <translation>Equip</translation>
    </message>
</context>
<context>
    <name>saikoro::SkillPanel</name>
    <message>
        <source>パッシブスキル（常時発動）</source>
        <translation>Passive skill (always on)</translation>
    </message>
    <message>
        <source>スキル: 未装備</source>
        <translation>Skills: none equipped</translation>
    </message>
    <message>
        <source>スキル（%1/2）: %2</source>
        <translation>Skills (%1/2): %2</translation>
    </message>
    <message>
        <source>✨ 少しの追加：発動</source>
        <translation>✨ Little Extra: go</translation>
    </message>
    <message>
        <source>少しの追加 CD: %1戦闘</source>
        <translation>Little Extra CD: %1 battles</translation>
    </message>
</context>
<context>
    <name>saikoro::SkillSelectionScreen</name>
    <message>
        <source>スキル選択（1個選択）</source>
        <translation>Choose a skill (pick 1)</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>スキル選択済み</source>
        <translation>Skill chosen</translation>
    </message>
    <message>
        <source>スキルを1つ選んでください</source>
        <translation>Pick one skill</translation>
    </message>
</context>
<context>
    <name>saikoro::StatusPanel</name>
    <message>
        <source>🔧 スキル管理</source>
        <translation>🔧 Skills</translation>
    </message>
    <message>
        <source>所持スキルの装備を変更</source>
        <translation>Change which owned skills are equipped</translation>
    </message>
    <message>
        <source>所持金：%1G</source>
        <translation>Gold: %1G</translation>
    </message>
    <message>
        <source>❤️ HP %1/%2</source>
        <translation>❤️ HP %1/%2</translation>
    </message>
</context>
<context>
    <name>saikoro::TitleBar</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>skill</name>
    <message>
        <source>生命保険</source>
        <translation>Life Insurance</translation>
    </message>
    <message>
        <source>1戦闘につき1回のみ1が出ても無視する</source>
        <translation>Once per battle, a 1 doesn&apos;t count</translation>
    </message>
    <message>
        <source>ご安全に</source>
        <translation>Safety First</translation>
    </message>
    <message>
        <source>3回以下で止めると被ダメ-20%</source>
        <translation>STOP within 3 rolls: damage taken -20%</translation>
    </message>
    <message>
        <source>少しの追加</source>
        <translation>Little Extra</translation>
    </message>
    <message>
        <source>各ロールに+1（CD: 2戦闘）</source>
        <translation>+1 to every roll (CD: 2 battles)</translation>
    </message>
    <message>
        <source>背水の陣</source>
        <translation>Last Stand</translation>
    </message>
    <message>
        <source>HP≤30%で与ダメ+30%、被ダメ+20%</source>
        <translation>HP ≤ 30%: damage dealt +30%, taken +20%</translation>
    </message>
    <message>
        <source>計算者</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>ロール回数4・5の倍数時、次の出目を表示</source>
        <translation>On roll #4, 5, 8, 10…: see the next roll</translation>
    </message>
</context>
</TS>
