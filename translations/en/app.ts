<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
