<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pairlo::BestGamesWindow</name>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln card</numerusform>
            <numerusform>%Ln cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % in %Ln attempt</numerusform>
            <numerusform>%L1 % in %Ln attempts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln attempt</numerusform>
            <numerusform>%Ln attempts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln pair</numerusform>
            <numerusform>%Ln pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln attempt</numerusform>
            <numerusform>%Ln attempts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</numerusform>
            <numerusform>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message numerus="yes">
        <source>%1: %Ln pairs</source>
        <comment>a player&apos;s score</comment>
        <translation>
            <numerusform>%1: %Ln pair</numerusform>
            <numerusform>%1: %Ln pairs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>New best for %Ln card!</numerusform>
            <numerusform>New best for %Ln cards!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>New best for %Ln card!</numerusform>
            <numerusform>New best for %Ln cards!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>New best for %Ln card!</numerusform>
            <numerusform>New best for %Ln cards!</numerusform>
        </translation>
    </message>
</context>
</TS>
