<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LiveFeed</name>
    <message>
        <source>配对码无效</source>
        <translation>Invalid pairing code</translation>
    </message>
    <message>
        <source>尝试次数过多，请一分钟后再试</source>
        <translation>Too many tries: try again in a minute</translation>
    </message>
    <message>
        <source>程序暂不接受命令</source>
        <translation>The program takes no commands now</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>犯规</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>暂停</source>
        <comment>timeouts taken</comment>
        <translation>Timeouts</translation>
    </message>
    <message>
        <source>犯规 %1</source>
        <translation>Fouls %1</translation>
    </message>
    <message>
        <source>暂停 %1</source>
        <translation>Timeouts %1</translation>
    </message>
    <message>
        <source>主裁判：</source>
        <translation>Referee: </translation>
    </message>
    <message>
        <source>副裁判：</source>
        <translation>Umpire: </translation>
    </message>
    <message>
        <source>主教练：</source>
        <translation>Coach: </translation>
    </message>
    <message>
        <source>Hooptally 工作台</source>
        <translation>Hooptally station</translation>
    </message>
    <message>
        <source>球权</source>
        <translation>Possession</translation>
    </message>
    <message>
        <source>犯规 %1 · 暂停 %2</source>
        <translation>Fouls %1 · Timeouts %2</translation>
    </message>
    <message>
        <source>配对码（控制台“直播数据”中的“新配对码”）</source>
        <translation>Pairing code (“New pairing code” in the console’s “Live data”)</translation>
    </message>
    <message>
        <source>本设备名称</source>
        <translation>Name of this device</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <comment>a button that pauses a clock</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>24秒鸣笛</source>
        <translation>Shot clock horn</translation>
    </message>
    <message>
        <source>进攻号</source>
        <translation>Offence horn</translation>
    </message>
    <message>
        <source>防守号</source>
        <translation>Defence horn</translation>
    </message>
    <message>
        <source>全场号</source>
        <translation>Full-court horn</translation>
    </message>
    <message>
        <source>铃</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A 方 %1</source>
        <translation>Side A %1</translation>
    </message>
    <message>
        <source>B 方 %1</source>
        <translation>Side B %1</translation>
    </message>
    <message>
        <source>撤销本机上一步</source>
        <translation>Undo this device’s last action</translation>
    </message>
    <message>
        <source>犯规：%1</source>
        <translation>Foul: %1</translation>
    </message>
    <message>
        <source>得分：%1</source>
        <translation>Points: %1</translation>
    </message>
    <message>
        <source>未配对</source>
        <translation>Not paired</translation>
    </message>
    <message>
        <source>✓ 已执行</source>
        <translation>✓ Done</translation>
    </message>
    <message>
        <source>未执行</source>
        <translation>Not done</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>本设备已被撤销，请重新配对</source>
        <translation>This device was revoked: pair it again</translation>
    </message>
    <message>
        <source>配对失败</source>
        <translation>Pairing failed</translation>
    </message>
    <message>
        <source>已配对：%1</source>
        <translation>Paired: %1</translation>
    </message>
    <message>
        <source>无法连接到程序</source>
        <translation>Cannot reach the program</translation>
    </message>
    <message>
        <source>赛场总览</source>
        <translation>Courts</translation>
    </message>
    <message>
        <source>赛场总览 %1</source>
        <translation>Courts %1</translation>
    </message>
    <message>
        <source>(与总台失去连接)</source>
        <translation>(no connection to the desk)</translation>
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
        <source>在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>离线 %1</source>
        <translation>Offline %1</translation>
    </message>
    <message>
        <source>zh</source>
        <comment>the language tag of the pages&apos; texts</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>StationRegistry</name>
    <message>
        <source>设备%1</source>
        <translation>Device %1</translation>
    </message>
</context>
<context>
    <name>Stations</name>
    <message>
        <source>24秒</source>
        <translation>Shot clock</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Scorer</translation>
    </message>
    <message>
        <source>无效的命令</source>
        <translation>Invalid command</translation>
    </message>
    <message>
        <source>本设备的角色不能执行此命令</source>
        <translation>This device’s role cannot give this command</translation>
    </message>
</context>
</TS>
