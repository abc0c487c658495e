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
    <name>pairlo::PhotoSetWindow</name>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>A name can have at most %Ln character.</numerusform>
            <numerusform>A name can have at most %Ln characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>A prefix can have at most %Ln character: the game reads no more.</numerusform>
            <numerusform>A prefix can have at most %Ln characters: the game reads no more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln picture: enough for every board size.</numerusform>
            <numerusform>%Ln pictures: enough for every board size.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln picture: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</numerusform>
            <numerusform>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln picture: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</numerusform>
            <numerusform>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln picture: too few for any board; the small board needs %1 different pictures.</numerusform>
            <numerusform>%Ln pictures: too few for any board; the small board needs %1 different pictures.</numerusform>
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
    <name>pairlo::SetupWindow</name>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>This screen is too small for the board of %Ln card, which needs %1 x %2 pixels.</numerusform>
            <numerusform>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</numerusform>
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
