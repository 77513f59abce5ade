<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BoardPlacement</name>
    <message>
        <source>显示屏位置不在当前屏幕上，已临时显示在屏幕%1</source>
        <translation>Board place not on any screen; shown on screen %1 for now</translation>
    </message>
    <message>
        <source>显示屏位置会遮住控制台，已临时显示在屏幕%1</source>
        <translation>Board place would cover the console; shown on screen %1 for now</translation>
    </message>
    <message>
        <source>显示设置中有无法使用的值，已改用默认值</source>
        <translation>Unusable display settings were replaced by defaults</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>PositionDialog</name>
    <message>
        <source>显示屏调整</source>
        <translation>Board position</translation>
    </message>
    <message>
        <source>窗体位置大小 </source>
        <translation>Place &amp; size</translation>
    </message>
    <message>
        <source>左 </source>
        <translation>Left </translation>
    </message>
    <message>
        <source>上 </source>
        <translation>Top</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>测试效果</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>初始参数</source>
        <translation>Own size</translation>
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
        <source>移到该屏幕</source>
        <translation>Move to screen</translation>
    </message>
    <message>
        <source>铺满该屏幕</source>
        <translation>Fill screen</translation>
    </message>
    <message>
        <source>原始像素 1:1</source>
        <translation>Own pixels 1:1</translation>
    </message>
    <message>
        <source>按窗口缩放</source>
        <translation>Scale to window</translation>
    </message>
    <message>
        <source>%1 像素</source>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>屏幕%1 %2 主屏幕</source>
        <translation>Screen %1 %2 primary</translation>
    </message>
    <message>
        <source>屏幕%1 %2</source>
        <translation>Screen %1 %2</translation>
    </message>
</context>
</TS>
