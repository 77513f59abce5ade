<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SaveStatus</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>比赛数据无法保存：%1</source>
        <translation>Game data cannot be saved: %1</translation>
    </message>
    <message>
        <source>比赛记录无法写入：%1</source>
        <translation>Game log cannot be written: %1</translation>
    </message>
    <message>
        <source>比赛数据文件未能读到末尾</source>
        <translation>Match file not read to its end</translation>
    </message>
    <message>
        <source>比赛数据文件未能读到末尾，原文件已保存为 %1</source>
        <translation>Match file not read to its end; kept as %1</translation>
    </message>
    <message>
        <source>比赛数据文件中有过长的内容，已截断为 %1 个字符</source>
        <translation>Overlong match file texts cut to %1 characters</translation>
    </message>
    <message>
        <source>log.db 中的比赛记录文件名无法使用，比赛记录另起新文件</source>
        <translation>log.db names an unusable log file; a new one is started</translation>
    </message>
</context>
</TS>
