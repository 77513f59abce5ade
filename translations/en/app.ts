<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>StationWiring</name>
    <message>
        <source>控制台上此操作现在不可用</source>
        <translation>Not available on the console now</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>24秒功能未启用</source>
        <translation>The shot clock is not in use</translation>
    </message>
    <message>
        <source>控制台正在编辑名单</source>
        <translation>The console is editing a roster</translation>
    </message>
    <message>
        <source>24秒 复位24</source>
        <translation>Shot clock reset 24</translation>
    </message>
    <message>
        <source>24秒 复位14</source>
        <translation>Shot clock reset 14</translation>
    </message>
    <message>
        <source>24秒已在运行</source>
        <translation>The shot clock is already running</translation>
    </message>
    <message>
        <source>24秒已暂停</source>
        <translation>The shot clock is already paused</translation>
    </message>
    <message>
        <source>比赛时钟未启动</source>
        <translation>The game clock is not running</translation>
    </message>
    <message>
        <source>24秒 启动</source>
        <translation>Shot clock start</translation>
    </message>
    <message>
        <source>24秒 暂停</source>
        <translation>Shot clock pause</translation>
    </message>
    <message>
        <source>24秒 +1</source>
        <translation>Shot clock +1</translation>
    </message>
    <message>
        <source>24秒 -1</source>
        <translation>Shot clock -1</translation>
    </message>
    <message>
        <source>比赛时钟已在运行</source>
        <translation>The game clock is already running</translation>
    </message>
    <message>
        <source>比赛时钟已暂停</source>
        <translation>The game clock is already paused</translation>
    </message>
    <message>
        <source>比赛时钟 开始</source>
        <translation>Game clock start</translation>
    </message>
    <message>
        <source>比赛时钟 暂停</source>
        <translation>Game clock pause</translation>
    </message>
    <message>
        <source>得分按钮锁定中</source>
        <translation>The points buttons are locked</translation>
    </message>
    <message>
        <source>没有等待记给球员的得分</source>
        <translation>No points are waiting for a player</translation>
    </message>
    <message>
        <source>没有这名球员</source>
        <translation>No such player</translation>
    </message>
    <message>
        <source>没有打开的球员列表</source>
        <translation>No player list is open</translation>
    </message>
    <message>
        <source>鸣笛 24秒</source>
        <translation>Horn shot clock</translation>
    </message>
    <message>
        <source>计时中不能响铃</source>
        <translation>No bell while the clock runs</translation>
    </message>
    <message>
        <source>鸣笛 铃</source>
        <translation>Horn bell</translation>
    </message>
    <message>
        <source>鸣笛 进攻号</source>
        <translation>Horn offence</translation>
    </message>
    <message>
        <source>鸣笛 防守号</source>
        <translation>Horn defence</translation>
    </message>
    <message>
        <source>鸣笛 全场号</source>
        <translation>Horn full court</translation>
    </message>
    <message>
        <source>没有可撤销的本机操作（之后已有其他操作，或已撤销）</source>
        <translation>Nothing of this device to undo (something was done after it, or it was undone)</translation>
    </message>
</context>
</TS>
