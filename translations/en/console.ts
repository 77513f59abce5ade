<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ColumnCommands</name>
    <message>
        <source>是否清空所有数据？</source>
        <translation>Clear all the game&apos;s data?</translation>
    </message>
</context>
<context>
    <name>CourtsPanel</name>
    <message>
        <source>赛场网络</source>
        <translation>Courts network</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>赛事：</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>赛场：</source>
        <translation>Court:</translation>
    </message>
    <message>
        <source>用户：</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>CA 证书：</source>
        <translation>CA file:</translation>
    </message>
    <message>
        <source>主机:端口</source>
        <translation>host:port</translation>
    </message>
    <message>
        <source>TLS 加密</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>（已保存，输入新密码替换）</source>
        <translation>(saved; type a new one to replace it)</translation>
    </message>
    <message>
        <source>赛场网络：未设置</source>
        <translation>Courts network: not set up</translation>
    </message>
    <message>
        <source>赛场网络：已连接</source>
        <translation>Courts network: connected</translation>
    </message>
    <message numerus="yes">
        <source>赛场网络：未连接，%n 条待发</source>
        <translation>
            <numerusform>Courts network: not connected, %n event waiting</numerusform>
            <numerusform>Courts network: not connected, %n events waiting</numerusform>
        </translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
</context>
<context>
    <name>ExitCommands</name>
    <message>
        <source>是否真的要退出？</source>
        <translation>Exit Hooptally?</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>球队颜色</source>
        <translation>Team colour</translation>
    </message>
    <message>
        <source>端口 %1 已被占用</source>
        <translation>port %1 is taken</translation>
    </message>
    <message>
        <source>端口 %1 无法使用（%2）</source>
        <translation>port %1 cannot be used (%2)</translation>
    </message>
    <message>
        <source>%1，直播数据未启动；比赛照常进行。可在下面换一个端口。</source>
        <translation>The live feed is not running: %1. The game goes on; choose another port below.</translation>
    </message>
    <message>
        <source>直播数据未启动：%1</source>
        <translation>Live feed not running: %1</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>直播数据运行中</source>
        <translation>Live feed running</translation>
    </message>
    <message>
        <source>直播数据已关闭</source>
        <translation>Live feed off</translation>
    </message>
    <message>
        <source>直播数据</source>
        <translation>Live feed</translation>
    </message>
    <message>
        <source>叠加层：</source>
        <translation>Overlay:</translation>
    </message>
    <message>
        <source>记分牌：</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>JSON 数据：</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>比赛统计：</source>
        <translation>Box score:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>连接数：</source>
        <translation>Clients:</translation>
    </message>
    <message>
        <source>启用直播数据</source>
        <translation>Live feed on</translation>
    </message>
    <message>
        <source>允许局域网访问</source>
        <translation>Open to the local network</translation>
    </message>
    <message>
        <source>两分钟内有效，只能用一次</source>
        <translation>Valid for two minutes, once</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Revoke</translation>
    </message>
    <message>
        <source>工作台设备</source>
        <translation>Table devices</translation>
    </message>
    <message>
        <source>新配对码</source>
        <translation>New pairing code</translation>
    </message>
    <message>
        <source>下一台设备：</source>
        <translation>Next device:</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>最后连接</source>
        <translation>Last seen</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>无法建立文件夹 data</source>
        <translation>cannot create the folder data</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>是否要打开文件呢？
%1
文件夹：%2</source>
        <translation>Open the report?
%1
Folder: %2</translation>
    </message>
    <message>
        <source>打开比赛统计</source>
        <translation>Open box score</translation>
    </message>
</context>
</TS>
