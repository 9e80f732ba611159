<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small table that shows a language switch at work; the full tables of the
     other languages are not part of this repository yet. -->
<TS version="2.1" language="es_ES">
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Esta pantalla aún no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>BreVisto</source>
        <translation>BreVisto</translation>
    </message>
</context>
</TS>
