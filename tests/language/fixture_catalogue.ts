<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>item</name>
    <message>
        <source>回復薬</source>
        <translation>Healing Potion</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>{}のダメージ！</source>
        <translation>{} damage!</translation>
    </message>
</context>
</TS>
