<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutUsPage</name>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n license</numerusform>
            <numerusform>%n licenses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectRequestDialog</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Time-to-live: %n second</numerusform>
            <numerusform>Time-to-live: %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n INPUT</numerusform>
            <numerusform>%n INPUTS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Time-to-live: %n second</numerusform>
            <numerusform>Time-to-live: %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n license</numerusform>
            <numerusform>%n licenses</numerusform>
        </translation>
    </message>
</context>
</TS>
