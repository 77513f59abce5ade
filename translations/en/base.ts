<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BoxScore</name>
    <message>
        <source>zh</source>
        <comment>the language tag of the page</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>球队</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>总分</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>号码</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>犯规</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>全队犯规（本节）/ 暂停</source>
        <translation>Team fouls (this period) / Timeouts</translation>
    </message>
    <message>
        <source>比赛走势（%1 领先为正）</source>
        <translation>Game flow (%1 leading above the line)</translation>
    </message>
</context>
<context>
    <name>MatchLog</name>
    <message>
        <source>控制台</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>%1开始</source>
        <translation>Start of %1</translation>
    </message>
    <message>
        <source>%1结束</source>
        <translation>End of %1</translation>
    </message>
</context>
<context>
    <name>PeriodLists</name>
    <message>
        <source>[加时]</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>[加时%1]</source>
        <translation>OT %1</translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>[第一节]</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>[第二节]</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>[第三节]</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>[第四节]</source>
        <translation>Period 4</translation>
    </message>
    <message>
        <source>[加时]</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>[加时%1]</source>
        <translation>Overtime %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>教练=</source>
        <translation>Coach=</translation>
    </message>
    <message>
        <source>总分:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>号 码</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>姓   名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>犯规</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>主裁判=</source>
        <translation>Referee=</translation>
    </message>
    <message>
        <source>副裁判=</source>
        <translation>Umpire=</translation>
    </message>
</context>
<context>
    <name>RosterCsv</name>
    <message>
        <source>%1 不是名单文件：文件有 %2 MB，名单文件不超过 %3 MB</source>
        <translation>%1 is no roster file: it has %2 MB, a roster file has at most %3 MB</translation>
    </message>
    <message>
        <source>%1 是 UTF-16 文件：请在表格软件中另存为“CSV UTF-8”后再导入</source>
        <translation>%1 is a UTF-16 file: save it as “CSV UTF-8” in the spreadsheet program, then import it</translation>
    </message>
    <message>
        <source>%1 不是名单文件：第 %2 行有文本文件中不会有的字节</source>
        <translation>%1 is no roster file: line %2 has bytes no text file has</translation>
    </message>
    <message>
        <source>%1 第 %2 行：%3</source>
        <translation>%1 line %2: %3</translation>
    </message>
    <message>
        <source>有既不是 UTF-8 也不是 GB18030 的字节（显示为 �）</source>
        <translation>bytes that are neither UTF-8 nor GB18030 (shown as �)</translation>
    </message>
    <message>
        <source>号码“%1”不是 0 到 99 的数</source>
        <translation>number “%1” is not a number from 0 to 99</translation>
    </message>
    <message>
        <source>号码 %1 没有姓名</source>
        <translation>number %1 has no name</translation>
    </message>
    <message>
        <source>号码 %1 重复</source>
        <translation>number %1 is repeated</translation>
    </message>
    <message>
        <source>姓名超过 %1 个字，只读入了前 %1 个字</source>
        <translation>name longer than %1 characters: only the first %1 were read</translation>
    </message>
    <message>
        <source>引号没有结束，从这一行到文件末尾的内容都没有读入</source>
        <translation>a quote is never closed: nothing from this line to the end of the file was read</translation>
    </message>
    <message>
        <source>……另有 %1 处问题未列出</source>
        <translation>… and %1 more problems not listed</translation>
    </message>
    <message>
        <source>%1：球员超过 %2 名，只读入了前 %2 名（另有 %3 名未读入）</source>
        <translation>%1: more than %2 players, only the first %2 were read (%3 more not read)</translation>
    </message>
    <message>
        <source>%1：文件中没有球员</source>
        <translation>%1: the file holds no players</translation>
    </message>
    <message>
        <source>%1 不是名单文件：没有一行能读出号码（0 到 99）和姓名</source>
        <translation>%1 is no roster file: no line gives a number (0 to 99) and a name</translation>
    </message>
</context>
</TS>
