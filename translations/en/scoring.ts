<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>RosterFiles</name>
    <message>
        <source>导入名单</source>
        <translation>Import roster</translation>
    </message>
    <message>
        <source>名单 (*.csv *.txt);;所有文件 (*)</source>
        <translation>Rosters (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>导出名单</source>
        <translation>Export roster</translation>
    </message>
    <message>
        <source>名单 (*.csv)</source>
        <translation>Rosters (*.csv)</translation>
    </message>
    <message>
        <source>从球队库选择</source>
        <translation>Choose from the team library</translation>
    </message>
    <message>
        <source>球队：</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>%1 无法读取：%2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 无法写入：%2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>请先填写球队名称</source>
        <translation>Type the team’s name first</translation>
    </message>
    <message>
        <source>已存入球队库：%1</source>
        <translation>Kept in the team library: %1</translation>
    </message>
    <message>
        <source>无法存入球队库：%1</source>
        <translation>Cannot keep it in the team library: %1</translation>
    </message>
    <message>
        <source>球队库中还没有球队（%1）</source>
        <translation>The team library holds no teams yet (%1)</translation>
    </message>
</context>
</TS>
