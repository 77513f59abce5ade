<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CourtDesk</name>
    <message>
        <source>在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>离线 %1:%2</source>
        <translation>Offline %1:%2</translation>
    </message>
</context>
<context>
    <name>CourtLink</name>
    <message>
        <source>赛场网络：未设置</source>
        <translation>Courts network: not set up</translation>
    </message>
    <message>
        <source>赛场网络：已连接</source>
        <translation>Courts network: connected</translation>
    </message>
    <message>
        <source>赛场网络：未连接，%1 条待发</source>
        <translation>Courts network: not connected, %1 events waiting</translation>
    </message>
</context>
<context>
    <name>DeskWindow</name>
    <message>
        <source>赛场总览 %1</source>
        <translation>Courts %1</translation>
    </message>
    <message>
        <source>赛场</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>球队</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>比分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>节次</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>最新事件</source>
        <translation>Last event</translation>
    </message>
    <message>
        <source>页面：http://%1:%2/courts</source>
        <translation>Page: http://%1:%2/courts</translation>
    </message>
    <message>
        <source>页面未启动：%1</source>
        <translation>Page not started: %1</translation>
    </message>
    <message>
        <source>赛场网络：已连接</source>
        <translation>Courts network: connected</translation>
    </message>
    <message>
        <source>赛场网络：未连接</source>
        <translation>Courts network: not connected</translation>
    </message>
</context>
</TS>
