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
    <message>
        <source>关闭显示屏</source>
        <translation>Board off</translation>
    </message>
    <message>
        <source>打开显示屏</source>
        <translation>Board on</translation>
    </message>
    <message>
        <source>编辑信息</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>保存信息</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>号码-得分</source>
        <translation>No. - points</translation>
    </message>
    <message>
        <source>号码-犯规</source>
        <translation>No. - foul</translation>
    </message>
    <message>
        <source>球队颜色（直播画面）</source>
        <translation>Team colour (stream pages)</translation>
    </message>
    <message>
        <source>球队名称</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>主教练：</source>
        <translation>Coach:</translation>
    </message>
    <message>
        <source>主裁判：</source>
        <translation>Referee:</translation>
    </message>
    <message>
        <source>副裁判：</source>
        <translation>Umpire:</translation>
    </message>
    <message>
        <source>比赛当局：</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>每节时间：    分     秒</source>
        <translation>Length:       m      s</translation>
    </message>
    <message>
        <source>加时时间：    分     秒</source>
        <translation>Overtime:     m      s</translation>
    </message>
    <message>
        <source>球员信息</source>
        <translation>Roster</translation>
    </message>
    <message>
        <source>显示名单</source>
        <translation>Show rosters</translation>
    </message>
    <message>
        <source>显示裁判</source>
        <translation>Show officials</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>14秒 A</source>
        <translation>14 s A</translation>
    </message>
    <message>
        <source>24秒 D</source>
        <translation>24 s D</translation>
    </message>
    <message>
        <source>开始 S</source>
        <translation>Run S</translation>
    </message>
    <message>
        <source>暂停 S</source>
        <translation>Stop S</translation>
    </message>
    <message>
        <source>启用24秒功能</source>
        <translation>Use shot clock</translation>
    </message>
    <message>
        <source>空格键为 开始/暂停 按钮</source>
        <translation>The space bar starts and pauses the game clock</translation>
    </message>
    <message>
        <source>交换场地  P</source>
        <translation>Switch ends  P</translation>
    </message>
    <message>
        <source>软件简介</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件名称：Hooptally ZVK版</source>
        <translation>Program: Hooptally ZVK edition</translation>
    </message>
    <message>
        <source>软件版本：V%1</source>
        <translation>Version: V%1</translation>
    </message>
    <message>
        <source>出品日期：2015年1月1日</source>
        <translation>Released: 1 January 2015</translation>
    </message>
    <message>
        <source>屏幕调整</source>
        <translation>Board place</translation>
    </message>
    <message>
        <source>比赛复位</source>
        <translation>Reset game</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>撤销 Ctrl+Z</source>
        <translation>Undo Ctrl+Z</translation>
    </message>
    <message>
        <source>恢复 Ctrl+Y</source>
        <translation>Redo Ctrl+Y</translation>
    </message>
    <message>
        <source>直播数据</source>
        <translation>Live data</translation>
    </message>
    <message>
        <source>进攻号F5</source>
        <translation>Attack F5</translation>
    </message>
    <message>
        <source>防守号F6</source>
        <translation>Defend F6</translation>
    </message>
    <message>
        <source>全场号F7</source>
        <translation>Game F7</translation>
    </message>
    <message>
        <source>响铃F9</source>
        <translation>Bell F9</translation>
    </message>
    <message>
        <source>空格键</source>
        <translation>Space bar</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Hooptally ZVK版</source>
        <translation>Hooptally ZVK</translation>
    </message>
    <message>
        <source>版本
比赛数据：%1
报告与比赛记录：%2</source>
        <translation>Version
Match data: %1
Reports and logs: %2</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>版本 V%1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>FoulPanel</name>
    <message>
        <source>--------犯规</source>
        <translation>-----Team fouls</translation>
    </message>
    <message>
        <source>---------犯规</source>
        <translation>------Team fouls</translation>
    </message>
    <message>
        <source>④犯规</source>
        <translation>④ Foul</translation>
    </message>
    <message>
        <source>＋T</source>
        <translation>＋T</translation>
    </message>
    <message>
        <source>＋U</source>
        <translation>＋U</translation>
    </message>
    <message>
        <source>－R</source>
        <translation>－R</translation>
    </message>
    <message>
        <source>－I</source>
        <translation>－I</translation>
    </message>
</context>
<context>
    <name>KeyChart</name>
    <message>
        <source>A方-1</source>
        <translation>A
-1 point</translation>
    </message>
    <message>
        <source>B方-1</source>
        <translation>B
-1 point</translation>
    </message>
    <message>
        <source>进攻号</source>
        <translation>Attack
horn</translation>
    </message>
    <message>
        <source>防守号</source>
        <translation>Defend
horn</translation>
    </message>
    <message>
        <source>全场号</source>
        <translation>Game
horn</translation>
    </message>
    <message>
        <source>响铃</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>A方+1</source>
        <translation>A
+1 point</translation>
    </message>
    <message>
        <source>B方+1</source>
        <translation>B
+1 point</translation>
    </message>
    <message>
        <source>24秒+1</source>
        <translation>Shot
clock +1</translation>
    </message>
    <message>
        <source>A犯规-1</source>
        <translation>A team
fouls -1</translation>
    </message>
    <message>
        <source>A犯规+1</source>
        <translation>A team
fouls +1</translation>
    </message>
    <message>
        <source>B犯规+1</source>
        <translation>B team
fouls +1</translation>
    </message>
    <message>
        <source>B犯规-1</source>
        <translation>B team
fouls -1</translation>
    </message>
    <message>
        <source>交换场地</source>
        <translation>Switch
ends</translation>
    </message>
    <message>
        <source>14秒</source>
        <translation>Shot
clock 14</translation>
    </message>
    <message>
        <source>24秒启停</source>
        <translation>Shot
run/stop</translation>
    </message>
    <message>
        <source>24秒</source>
        <translation>Shot
clock 24</translation>
    </message>
    <message>
        <source>A方暂停</source>
        <translation>A
timeout</translation>
    </message>
    <message>
        <source>B方暂停</source>
        <translation>B
timeout</translation>
    </message>
    <message>
        <source>球权A方</source>
        <translation>Arrow
A</translation>
    </message>
    <message>
        <source>球权清除</source>
        <translation>Arrow
off</translation>
    </message>
    <message>
        <source>球权B方</source>
        <translation>Arrow
B</translation>
    </message>
    <message>
        <source>24秒-1</source>
        <translation>Shot
clock -1</translation>
    </message>
    <message>
        <source>比赛计时 开始/暂停</source>
        <translation>Game clock start/pause</translation>
    </message>
</context>
<context>
    <name>PickerFrame</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RosterWindow</name>
    <message>
        <source>队员列表</source>
        <translation>Roster</translation>
    </message>
    <message>
        <source>球队名称:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>主教练:</source>
        <translation>Coach:</translation>
    </message>
    <message>
        <source>号码  姓名 上场 得分 犯规</source>
        <translation>No.  Name   On   Pts  PF</translation>
    </message>
    <message>
        <source>全部清空</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>清空数值</source>
        <translation>Clear stats</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导入名单</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出名单</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>存入球队库</source>
        <translation>Save team</translation>
    </message>
    <message>
        <source>从球队库选择</source>
        <translation>Load team</translation>
    </message>
    <message>
        <source>换人</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否清空数据（含 得分 与 犯规次数）</source>
        <translation>Clear the points and fouls?</translation>
    </message>
    <message>
        <source>是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）</source>
        <translation>Clear everything (numbers, names, points and fouls)?</translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>--------------------得分</source>
        <translation>----------------Points</translation>
    </message>
    <message>
        <source>+   (1)键</source>
        <translation>+  (1) key</translation>
    </message>
    <message>
        <source>+   (2)键</source>
        <translation>+  (2) key</translation>
    </message>
    <message>
        <source>－(F1)键</source>
        <translation>－(F1) key</translation>
    </message>
    <message>
        <source>－(F2)键</source>
        <translation>－(F2) key</translation>
    </message>
    <message>
        <source>减分</source>
        <translation>Take a point off</translation>
    </message>
    <message>
        <source>启用号码打分</source>
        <translation>By player</translation>
    </message>
</context>
<context>
    <name>ScoreboardWindow</name>
    <message>
        <source>主裁判：%1</source>
        <translation>Referee: %1</translation>
    </message>
    <message>
        <source>副裁判：%1</source>
        <translation>Umpire: %1</translation>
    </message>
    <message>
        <source>主教练：%1</source>
        <translation>Coach: %1</translation>
    </message>
    <message>
        <source>主教练:%1</source>
        <translation>Coach: %1</translation>
    </message>
    <message>
        <source>主裁判:%1</source>
        <translation>Referee: %1</translation>
    </message>
    <message>
        <source>副裁判:%1</source>
        <translation>Umpire: %1</translation>
    </message>
    <message>
        <source>HooptallyLED标准版</source>
        <translation>Hooptally LED Standard</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Timeouts</translation>
    </message>
    <message>
        <source>犯规</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>【第一节】</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>宽=%1 高=%2</source>
        <translation>W=%1 H=%2</translation>
    </message>
</context>
<context>
    <name>SubstitutionPanel</name>
    <message>
        <source>换人</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>⑤换人</source>
        <translation>⑤ Sub</translation>
    </message>
</context>
<context>
    <name>TimeSetDialog</name>
    <message>
        <source>修改比赛时间</source>
        <translation>Set the game clock</translation>
    </message>
    <message>
        <source>比赛时间</source>
        <translation>Game clock</translation>
    </message>
    <message>
        <source>默认时间</source>
        <translation>Period length</translation>
    </message>
    <message>
        <source>获新时间</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TimeoutPanel</name>
    <message>
        <source>暂停G</source>
        <translation>T/O G</translation>
    </message>
    <message>
        <source>暂停H</source>
        <translation>T/O H</translation>
    </message>
    <message>
        <source>－</source>
        <translation>－</translation>
    </message>
</context>
</TS>
