<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
