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
<context>
    <name>main</name>
    <message>
        <source>显示本帮助后结束。</source>
        <translation>Displays this help and ends.</translation>
    </message>
    <message>
        <source>同 --help。</source>
        <translation>The same as --help.</translation>
    </message>
    <message>
        <source>显示版本后结束。</source>
        <translation>Displays the version and ends.</translation>
    </message>
    <message>
        <source>作为成绩台运行：config/courts.db 中赛事的每个赛场显示在同一个窗口和成绩台的网页上。</source>
        <translation>Runs as the results desk: every court of the event in config/courts.db in one window and on the desk&apos;s pages.</translation>
    </message>
    <message>
        <source>界面语言：zh（中文系统的默认）或有翻译的语言，例如 en。不给时由系统语言决定。</source>
        <translation>The interface&apos;s language: zh (the default for Chinese systems) or one with a translation, such as en. Without it the system&apos;s language decides.</translation>
    </message>
    <message>
        <source>Hooptally 为篮球比赛计时记分，并在记分牌窗口上显示。</source>
        <translation>Hooptally keeps time and score for a basketball game and shows them on a scoreboard window.</translation>
    </message>
    <message>
        <source>Qt 自己的选项，交给 Qt。</source>
        <translation>Qt&apos;s own option, handed on to Qt.</translation>
    </message>
    <message>
        <source>Qt 自己的选项。</source>
        <translation>Qt&apos;s own option.</translation>
    </message>
</context>
</TS>
