<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>设置</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>比赛模式</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>快捷键操作图</source>
        <translation>Keys</translation>
    </message>
</context>
</TS>
