<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>OperatorActions</name>
    <message>
        <source>修改比赛时间 %1 → %2</source>
        <translation>Game clock set %1 → %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>继续比赛</source>
        <translation>Game resumed</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>恢复：%1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>恢复 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>犯规</source>
        <translation>Foul</translation>
    </message>
    <message>
        <source>全队犯规 %1</source>
        <translation>Team fouls %1</translation>
    </message>
    <message>
        <source>暂停 -1</source>
        <translation>Timeout -1</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>交换场地</source>
        <translation>Switch ends</translation>
    </message>
    <message>
        <source>球权 &lt;&lt;</source>
        <translation>Possession &lt;&lt;</translation>
    </message>
    <message>
        <source>球权 &gt;&gt;</source>
        <translation>Possession &gt;&gt;</translation>
    </message>
    <message>
        <source>球权 清除</source>
        <translation>Possession off</translation>
    </message>
    <message>
        <source>换人</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>名单</source>
        <translation>Roster</translation>
    </message>
    <message>
        <source>比赛设置</source>
        <translation>Game set-up</translation>
    </message>
    <message>
        <source>选择节次</source>
        <translation>Period chosen</translation>
    </message>
    <message>
        <source>比赛复位</source>
        <translation>Game reset</translation>
    </message>
</context>
</TS>
