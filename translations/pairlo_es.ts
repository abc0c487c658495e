<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo lo hace el proyecto Pairlo. Gratis para jugar y compartir.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Basado en el clásico juego de memoria</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>¡Añade tus propios reversos, categorías e imágenes! Las instrucciones (F1) te explican cómo.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VER –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>¡para más juegos de cartas!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorías</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Editar las categorías en el archivo &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versión %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - Mejores partidas</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Mejores partidas</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Contra reloj</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Varios jugadores</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Acierto del &amp;jugador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Gráfico del porcentaje de acierto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>No se pudo leer el historial de partidas: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>quedan %1 de %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Todavía no se ha terminado ninguna partida de un jugador.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Ninguna partida de %1 tiene todavía porcentaje.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Porcentajes de acierto de %1, la partida más antigua primero: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Ganadas contra %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln carta</numerusform>
            <numerusform>%Ln cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: todavía ninguna partida</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % en %Ln intento</numerusform>
            <numerusform>%L1 % en %Ln intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln intento</numerusform>
            <numerusform>%Ln intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>ganada por %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln pareja</numerusform>
            <numerusform>%Ln parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln intento</numerusform>
            <numerusform>%Ln intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1, %2: %3, %4, %5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1 %</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Partidas mostradas: %Ln. Media %L1 %, mejor %L2 %, última %L3 %.</numerusform>
            <numerusform>Partidas mostradas: %Ln, la más antigua primero. Media %L1 %, mejor %L2 %, última %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Barajando</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Pairlo</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reproductor de sonidos</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>barajándose</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parejas: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>CONTRARRELOJ – Categoría:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categoría:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>DEPRISA, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Te toca, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pausa: pulsa P para seguir</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>No hay suficientes imágenes distintas para esta partida. Elige otra categoría o un tamaño más pequeño.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>No se pudo añadir esta partida a las mejores partidas en PAIRLO.HST (%1). Las mejores partidas guardadas antes siguen ahí.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>No se pudo guardar la partida en PAIRLO.SAV (%1). Puedes seguir jugando, pero si la partida se interrumpe, «Reanudar partida» quizá no la retome donde se quedó.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and pairs on the board</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln pairs</source>
        <comment>a player&apos;s score</comment>
        <translation>
            <numerusform>%1: %Ln pareja</numerusform>
            <numerusform>%1: %Ln parejas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, juega ahora</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Memoria perfecta</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>name (strength)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>pairlo::CropView</name>
    <message>
        <source>Crop of the card</source>
        <translation>Recorte de la carta</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Arrastra o usa las flechas para mover el recorte; la rueda o + y - hacen zoom.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Elige una carta para ver su foto y mover su recorte.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>se ha agotado tu cuota de disco</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>el archivo sería demasiado grande</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>la carpeta o el archivo no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco ha informado de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>No se pudo preparar tu carpeta de juego %1 (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>no se puede copiar %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>no se puede enlazar %1</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>No se pudo abrir el editor de textos para %1.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-es.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Atención: los cambios en el archivo INI no se aplican hasta que vuelvas a abrir el juego o elijas «Jugar otra vez» al final de esta partida.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>Falta PAIRLO.INI en la carpeta del juego y no se pudo crear allí (%1): %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Falta %1 en la carpeta del juego (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Cómo se juega a Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Se encontraron %1 juegos de cartas.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Solo se muestran los %1 primeros; el resto se ha dejado fuera.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Elige una unidad o una carpeta con archivos .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>No hay archivos de juegos de cartas (.PLC) en esta carpeta.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Se encontraron archivos de juegos de cartas de Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instalar cartas de Pairlo – versión 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Elige a la derecha la unidad y la carpeta donde están tus juegos de cartas. Si tienes el CD-ROM, ve a la carpeta Pairlo Install/Cardsets del CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Si descargaste el juego de Internet, descarga también el paquete de cartas estándar (u otros juegos de cartas) y descomprímelo en una carpeta DISTINTA de la del juego. Hay juegos de cartas aquí:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Volver a Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nombre (clic para ver ejemplo)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Elegir la fila %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SUBIR</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAJAR</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Ejemplo (si lo hay)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Imagen de ejemplo</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Instalar estos juegos de cartas</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (sin prefijo válido: no se puede instalar)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>No has marcado ningún juego de cartas.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Estos juegos de cartas no indican un prefijo de imagen válido en su archivo .PLC, así que no se pueden instalar: %1. Desmárcalos, por favor.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>No se pudo abrir Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instalar cartas de Pairlo</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Borrando el archivo anterior: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copiando %1   a   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>¡Error al instalar cartas de Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Información de la instalación de cartas de Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Hubo un error al sustituir un archivo.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Hubo un error al copiar un archivo.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>La carpeta elegida es la del juego, así que no se copiará ningún archivo de cartas. Se añaden las categorías al archivo INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Juegos de cartas copiados. Se añaden las categorías a PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Las categorías ya están en PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Archivos copiados; las categorías ya están en PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  El juego corta un nombre en su primer punto, así que se quitan los puntos de los nombres.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (se instala como %1)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>No se pudo copiar %1 en la carpeta del juego: %2. No se instaló ningún juego de cartas; las imágenes y PAIRLO.INI de la carpeta del juego siguen como estaban.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>No se pudieron escribir en el disco las imágenes copiadas: %1. No se instaló ningún juego de cartas; las imágenes y PAIRLO.INI de la carpeta del juego siguen como estaban.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 no pudo ocupar su lugar en la carpeta del juego: %2. Las imágenes anteriores se instalaron, las demás no, y PAIRLO.INI sigue como estaba.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>No se pudo actualizar PAIRLO.INI: %1. Sigue como estaba, así que el juego aún no ofrece las nuevas categorías.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI está escrito en la página de códigos de Windows (Windows-1252), que no puede contener el nombre de juego de cartas %1. No se instaló nada. Guarda PAIRLO.INI como UTF-8 en un editor de texto, o dale otro nombre al juego de cartas, e instala de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Crear juego con &amp;fotos...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Se creó el juego de cartas «%1» en %2; está marcado, listo para instalar.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mis juegos de cartas</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>No se pudo leer PAIRLO.INI en la carpeta del juego: %1. No se instaló ningún juego de cartas; la carpeta del juego sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>El juego de cartas está en %1, pero no se instaló (mira arriba).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>El juego de cartas está en %1 y está instalado en la carpeta del juego %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>El juego de cartas está en %1. Para instalarlo, abre «Instalar cartas de Pairlo», haz clic en «%2» y luego en «Instalar estos juegos de cartas» (o la próxima vez créalo con --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>El juego de cartas está en %1. Para instalarlo, abre «Instalar cartas de Pairlo», ve a la carpeta %2 y haz clic en «Instalar estos juegos de cartas».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>¡Error de Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Información de Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>No se pueden hacer juegos de cartas a partir de fotos: el módulo de fotos %1 falta o no se puede cargar (%2). La instalación de juegos de cartas funciona como siempre.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Crear un juego de cartas con fotos</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Elegir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Elegir &amp;fotos...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Elige una carpeta de fotos o algunas fotos: JPEG, PNG, WebP, BMP, GIF o HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nombre del juego:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefijo de las imágenes:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Arrastra el marco o usa las flechas para mover el recorte de la carta; la rueda o + y - hacen zoom.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Recorte &amp;automático</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Omitidas:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Crear el &amp;juego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Elegir una carpeta de fotos</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Elegir fotos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Fotos elegidas: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Leyendo las fotos...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Se canceló la lectura de las fotos.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nada: cada foto da una carta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Todavía no hay fotos elegidas.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Creando el juego de cartas...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Se canceló la creación del juego; no se creó nada.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>está dañada o incompleta</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>no se pudo recortar</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>no se pudo escalar</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>es demasiado grande (%1 × %2 píxeles; se leen fotos de hasta 200 megapíxeles)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>no es una foto (JPEG, PNG, WebP, BMP, GIF o HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>es una foto HEIC/HEIF que este sistema no puede leer (su libvips no tiene HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>es un enlace a nada</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>no es un archivo (una tubería, un dispositivo o una carpeta)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>no se puede leer (sin permiso)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>no se puede leer: la biblioteca de imágenes no arrancó</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>es demasiado grande para una imagen BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Dale un nombre al juego de cartas.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Un nombre no puede llevar punto: el juego corta el nombre en el primero.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Un nombre no puede llevar comillas dobles ni saltos de línea.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Dale un prefijo al juego de cartas.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Un prefijo se compone de minúsculas de la a a la z y cifras, y empieza por una letra.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>El prefijo abarcaría los dorsos de las cartas (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>El prefijo «%1» mezclaría las imágenes de este juego con las de otra categoría (prefijo «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>La carpeta del juego ya tiene imágenes cuyo nombre empieza por «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>es la misma foto que %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de juegos de cartas %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>La carpeta de juegos de cartas ya tiene %1: elige otro nombre.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>La biblioteca de imágenes (libvips) no arrancó.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>es una foto más de las que caben en un juego (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>daría una carta casi vacía (casi toda de un solo color, como donde una imagen es transparente)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>no hay imagen de carta</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>la biblioteca de imágenes no arrancó</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>no se pudo pasar la imagen de la carta a libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>falló la escritura del GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>No se pudo escribir el juego de cartas en %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>no se pudo convertir en imagen GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Un nombre puede tener como mucho %Ln carácter.</numerusform>
            <numerusform>Un nombre puede tener como mucho %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Un prefijo puede tener como mucho %Ln carácter: el juego no lee más.</numerusform>
            <numerusform>Un prefijo puede tener como mucho %Ln caracteres: el juego no lee más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln imagen: suficiente para todos los tamaños.</numerusform>
            <numerusform>%Ln imágenes: suficientes para todos los tamaños.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln imagen: suficiente para el tablero pequeño (20 cartas) y el mediano (30 cartas); el grande necesita %1.</numerusform>
            <numerusform>%Ln imágenes: suficientes para el tablero pequeño (20 cartas) y el mediano (30 cartas); el grande necesita %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln imagen: solo suficiente para el tablero pequeño (20 cartas); el mediano necesita %1 y el grande %2.</numerusform>
            <numerusform>%Ln imágenes: solo suficientes para el tablero pequeño (20 cartas); el mediano necesita %1 y el grande %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln imagen: no basta para ningún tablero; el pequeño necesita %1 imágenes distintas.</numerusform>
            <numerusform>%Ln imágenes: demasiado pocas para cualquier tablero; el pequeño necesita %1 imágenes distintas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultados de la partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parejas: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>¡Nuevo récord con %Ln carta!</numerusform>
            <numerusform>¡Nuevo récord con %Ln cartas!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultados de la partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Cartas:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Acierto:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Número de cartas: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Acierto: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>¡Nuevo récord con %Ln carta!</numerusform>
            <numerusform>¡Nuevo récord con %Ln cartas!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::ResultsWindow</name>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reproductor de sonidos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Jugar otra vez</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Al azar (todas)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Error del programa: RequiredCards no es 0, 1 ni 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>No hay imágenes para el reverso de las cartas (BLANK*.gif).</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Hacen falta al menos %1 imágenes que empiecen por &apos;%2*&apos; para usar esta categoría con este tamaño.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Hacen falta al menos %1 imágenes entre todas las categorías para jugar con este tamaño.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>No se encuentra PAIRLO.CFG en la carpeta del juego.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>No se pudieron guardar tus ajustes en PAIRLO.CFG (%1). La partida empieza igualmente; la próxima vez verás los ajustes guardados antes.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>No se encuentra PAIRLO.INI en la carpeta del juego.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI tiene una línea CATEGORY no válida. Esa categoría se salta.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI no tiene ninguna línea CATEGORY válida.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Ahora se abre el instalador de cartas. Te ayudará a instalar los juegos de cartas que vienen con Pairlo.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>No se pudo abrir el instalador de cartas desde %1.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Pequeño – 20 cartas</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mediano – 30 cartas</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grande – 42 cartas</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Contrarreloj</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Barajar a ratos:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Categoría de imágenes</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Tamaño de la partida</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Menos tiempo</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Más tiempo</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Menos jugadores</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Más jugadores</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reproductor de sonidos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorías</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Instalar juegos de cartas</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;Editar el archivo INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Pairlo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Jugadores: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Barajar a ratos: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Se ha guardado aparte como %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>No se pudo guardar aparte; quita %1 de la carpeta del juego.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>La partida interrumpida no puede seguir: su imagen %1 ya no está en la carpeta del juego. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>No se pudo leer la partida interrumpida. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Hay una partida interrumpida esperando. ¿Empezar una nueva y descartarla?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reanudar partida</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Mejores partidas...</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordenador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Jugadores del ordenador</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Ordenador: p&amp;rincipiante</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Ordenador: &amp;bueno</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Ordenador: memoria per&amp;fecta</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>El jugador %1 es</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Jugador %1: el ordenador, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>No se pudo leer el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>No se pudieron leer tus ajustes de %1: el elemento «%2» no tiene un valor que el juego pueda usar. Corrígelo o quítalo, por favor.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>La categoría «%1» de PAIRLO.INI tiene un prefijo vacío, que abarcaría todas las imágenes del juego. Esa categoría se salta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Mostrar Pairlo en:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>No se pudo guardar el idioma para la próxima vez: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Esta pantalla es demasiado pequeña para la mesa de %Ln carta, que necesita %1 x %2 píxeles.</numerusform>
            <numerusform>Esta pantalla es demasiado pequeña para la mesa de %Ln cartas, que necesita %1 x %2 píxeles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Resultados de la partida contrarreloj:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Parejas: %1 de %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Parejas en el tablero: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Acierto: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Acierto:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>¡Nuevo récord con %Ln carta!</numerusform>
            <numerusform>¡Nuevo récord con %Ln cartas!</numerusform>
        </translation>
    </message>
</context>
</TS>
