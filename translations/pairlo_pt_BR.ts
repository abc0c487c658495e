<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>O Pairlo é feito pelo projeto Pairlo. Grátis para jogar e compartilhar.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Baseado no clássico jogo da memória</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Crie seus próprios versos de carta, categorias e figuras! As instruções (F1) explicam como.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VEJA –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>para mais conjuntos de cartas!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorias</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Editar as categorias no arquivo &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versão %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - Melhores partidas</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Melhores partidas</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Contra o relógio</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Vários jogadores</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Taxa de acerto do &amp;jogador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Gráfico da taxa de acerto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Não foi possível ler o histórico de partidas: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>restam %1 de %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Nenhuma partida de um jogador foi concluída ainda.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Nenhuma partida de %1 tem taxa ainda.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Taxas de acerto de %1, a partida mais antiga primeiro: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Vitórias contra %1</translation>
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
        <translation>%1, %2: nenhuma partida ainda</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % em %Ln tentativa</numerusform>
            <numerusform>%L1 % em %Ln tentativas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln tentativa</numerusform>
            <numerusform>%Ln tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>vitória por %1 em %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln par</numerusform>
            <numerusform>%Ln pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln tentativa</numerusform>
            <numerusform>%Ln tentativas</numerusform>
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
            <numerusform>Partida mostrada: %Ln. Média %L1 %, melhor %L2 %, última %L3 %.</numerusform>
            <numerusform>Partidas mostradas: %Ln, a mais antiga primeiro. Média %L1 %, melhor %L2 %, última %L3 %.</numerusform>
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
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Embaralhando</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Pairlo</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reprodutor de sons</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>sendo embaralhada</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pares: %1</translation>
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
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>CONTRA O RELÓGIO – Categoria:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categoria:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>RÁPIDO, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Sua vez, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pausa – aperte P para continuar</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Não há figuras diferentes suficientes para este jogo. Escolha outra categoria ou um tamanho menor.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Não foi possível adicionar esta partida às melhores partidas em PAIRLO.HST (%1). As melhores partidas salvas antes continuam lá.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Não foi possível salvar a partida em PAIRLO.SAV (%1). Você pode continuar jogando, mas se a partida for interrompida, “Retomar jogo” pode não retomá-la de onde parou.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animações</translation>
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
            <numerusform>%1: %Ln par</numerusform>
            <numerusform>%1: %Ln pares</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, é a sua vez</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Memória perfeita</translation>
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
        <translation>Recorte da carta</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Arraste ou use as setas para mover o recorte; a roda ou + e - dão zoom.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Escolha uma carta para ver a foto e mover o recorte.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>sua cota de disco acabou</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>o arquivo ficaria grande demais</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>a pasta ou o arquivo não existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há arquivos abertos demais</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Não foi possível preparar sua pasta do jogo %1 (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>não é possível copiar %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>não é possível vincular %1</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Não foi possível abrir o editor de texto para %1.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-pt_BR.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Atenção: as mudanças no arquivo INI só valem quando você abrir o jogo de novo ou escolher “Jogar de novo” no fim desta partida.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>O PAIRLO.INI não está na pasta do jogo e não pôde ser criado lá (%1): %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 está faltando na pasta do jogo (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Como jogar Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>%1 conjuntos de cartas encontrados.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Só os %1 primeiros aparecem na lista; os outros ficaram de fora.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Escolha uma unidade ou uma pasta com arquivos .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Nenhum arquivo de conjunto de cartas (.PLC) nesta pasta.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Arquivos de conjuntos de cartas do Pairlo (.PLC) encontrados.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instalar cartas do Pairlo – versão 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Escolha à direita a unidade e a pasta onde estão seus conjuntos de cartas. Se você tem o CD-ROM, vá até a pasta Pairlo Install/Cardsets do CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Se você baixou o jogo da Internet, baixe também o pacote de cartas padrão (ou outros conjuntos de cartas) e descompacte em uma pasta DIFERENTE da pasta do jogo. Há conjuntos de cartas aqui:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Voltar ao Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nome (clique para ver exemplo)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Marcar a linha %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SUBIR</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DESCER</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Exemplo (se houver)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Figura de exemplo</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Instalar estes conjuntos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (sem prefixo válido: não pode ser instalado)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Marcar %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Você não marcou nenhum conjunto de cartas.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Estes conjuntos de cartas não indicam um prefixo de figura válido no arquivo .PLC, por isso não podem ser instalados: %1. Desmarque-os, por favor.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Não foi possível abrir o Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instalar cartas do Pairlo</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Apagando o arquivo antigo: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copiando %1   para   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Erro ao instalar cartas do Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Aviso da instalação de cartas do Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Houve um erro ao substituir um arquivo.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Houve um erro ao copiar um arquivo.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>A pasta escolhida é a pasta do jogo, então nenhum arquivo de cartas será copiado. As categorias vão para o arquivo INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Conjuntos de cartas copiados. As categorias vão para o PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>As categorias já estão no PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Arquivos copiados; as categorias já estão no PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  O jogo corta um nome no primeiro ponto, por isso os pontos são tirados dos nomes.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (instala como %1)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Não foi possível copiar %1 para a pasta do jogo: %2. Nenhum conjunto de cartas foi instalado; as imagens e o PAIRLO.INI da pasta do jogo estão como estavam.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Não foi possível gravar no disco as imagens copiadas: %1. Nenhum conjunto de cartas foi instalado; as imagens e o PAIRLO.INI da pasta do jogo estão como estavam.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 não pôde ocupar seu lugar na pasta do jogo: %2. As imagens anteriores foram instaladas, as outras não, e o PAIRLO.INI está como estava.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Não foi possível atualizar o PAIRLO.INI: %1. Ele está como estava, então o jogo ainda não oferece as novas categorias.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>O PAIRLO.INI está escrito na página de código do Windows (Windows-1252), que não comporta o nome de conjunto de cartas %1. Nada foi instalado. Salve o PAIRLO.INI como UTF-8 em um editor de texto, ou dê outro nome ao conjunto de cartas, e instale de novo.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Criar conjunto com &amp;fotos...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>O conjunto de cartas “%1” foi criado em %2; está marcado, pronto para instalar.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Meus conjuntos de cartas</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Não foi possível ler o PAIRLO.INI da pasta do jogo: %1. Nenhum conjunto de cartas foi instalado; a pasta do jogo ficou como estava.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>O conjunto de cartas está em %1, mas não foi instalado (veja acima).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>O conjunto de cartas está em %1 e foi instalado na pasta do jogo %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>O conjunto de cartas está em %1. Para instalá-lo, abra “Instalar cartas do Pairlo”, clique em “%2” e depois em “Instalar estes conjuntos” (ou, da próxima vez, crie-o com --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>O conjunto de cartas está em %1. Para instalá-lo, abra “Instalar cartas do Pairlo”, vá até a pasta %2 e clique em “Instalar estes conjuntos”.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Erro do Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Aviso do Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Não é possível criar conjuntos de cartas a partir de fotos: o módulo de fotos %1 está faltando ou não pode ser carregado (%2). A instalação de conjuntos de cartas funciona como antes.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Criar um conjunto de cartas com fotos</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Escolher &amp;pasta...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Escolher &amp;fotos...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Escolha uma pasta de fotos ou algumas fotos: JPEG, PNG, WebP, BMP, GIF ou HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nome do conjunto:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefixo das imagens:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Arraste a moldura ou use as setas para mover o recorte da carta; a roda ou + e - dão zoom.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Recorte &amp;automático</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Deixadas de lado:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Deixadas de lado</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>C&amp;riar o conjunto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Escolher uma pasta de fotos</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Escolher fotos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Fotos escolhidas: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Lendo as fotos...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>A leitura das fotos foi cancelada.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nada: cada foto vira uma carta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Nenhuma foto escolhida ainda.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Criando o conjunto de cartas...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>A criação do conjunto foi cancelada; nada foi criado.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>está danificada ou incompleta</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>não pôde ser recortada</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>não pôde ser redimensionada</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>é grande demais (%1 × %2 pixels; são lidas fotos de até 200 megapixels)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>não é uma foto (JPEG, PNG, WebP, BMP, GIF ou HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>é uma foto HEIC/HEIF que este sistema não consegue ler (sua libvips não tem HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>não foi encontrada</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>é um link para nada</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>não é um arquivo (um pipe, dispositivo ou pasta)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>não pode ser lido (sem permissão)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>não pode ser lido: a biblioteca de imagens não iniciou</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>é grande demais para uma imagem BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Dê um nome ao conjunto de cartas.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Um nome não pode ter ponto: o jogo corta o nome no primeiro.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Um nome não pode ter aspas duplas nem quebras de linha.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Dê um prefixo ao conjunto de cartas.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Um prefixo é feito das letras minúsculas de a a z e algarismos, e começa com uma letra.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>O prefixo pegaria os versos das cartas (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>O prefixo “%1” misturaria as imagens deste conjunto com as de outra categoria (prefixo “%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>A pasta do jogo já tem imagens cujo nome começa com “%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>é a mesma foto que %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>A pasta de conjuntos de cartas %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>A pasta de conjuntos de cartas já tem %1: escolha outro nome.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>A biblioteca de imagens (libvips) não iniciou.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>é uma foto a mais do que um conjunto comporta (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>daria uma carta quase vazia (quase toda de uma cor só, como onde uma imagem é transparente)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>não há imagem de carta</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>a biblioteca de imagens não iniciou</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>não foi possível passar a imagem da carta para a libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>a gravação do GIF falhou</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Não foi possível gravar o conjunto de cartas em %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>não pôde ser convertida em imagem GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Um nome pode ter no máximo %Ln caractere.</numerusform>
            <numerusform>Um nome pode ter no máximo %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Um prefixo pode ter no máximo %Ln caractere: o jogo não lê mais.</numerusform>
            <numerusform>Um prefixo pode ter no máximo %Ln caracteres: o jogo não lê mais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln imagem: o bastante para todos os tamanhos.</numerusform>
            <numerusform>%Ln imagens: o bastante para todos os tamanhos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln imagem: o bastante para o jogo pequeno (20 cartas) e o médio (30 cartas); o grande precisa de %1.</numerusform>
            <numerusform>%Ln imagens: o bastante para o jogo pequeno (20 cartas) e o médio (30 cartas); o grande precisa de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln imagem: o bastante só para o jogo pequeno (20 cartas); o médio precisa de %1 e o grande de %2.</numerusform>
            <numerusform>%Ln imagens: o bastante só para o jogo pequeno (20 cartas); o médio precisa de %1 e o grande de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln imagem: pouco demais para qualquer jogo; o pequeno precisa de %1 imagens diferentes.</numerusform>
            <numerusform>%Ln imagens: poucas demais para qualquer jogo; o pequeno precisa de %1 imagens diferentes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultado da partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pares: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novo recorde com %Ln carta!</numerusform>
            <numerusform>Novo recorde com %Ln cartas!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultado da partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Cartas:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jogador: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Número de cartas: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Acertos: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novo recorde com %Ln carta!</numerusform>
            <numerusform>Novo recorde com %Ln cartas!</numerusform>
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
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reprodutor de sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Jogar de &amp;novo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Aleatório (todas)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Erro do programa: RequiredCards não é 0, 1 nem 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nenhuma figura para o verso das cartas (BLANK*.gif) foi encontrada.</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>São precisas pelo menos %1 figuras que começam com &apos;%2*&apos; para usar esta categoria neste tamanho.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>São precisas pelo menos %1 figuras de todas as categorias juntas para jogar neste tamanho.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG não foi encontrado na pasta do jogo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Não foi possível salvar suas configurações no PAIRLO.CFG (%1). A partida começa mesmo assim; da próxima vez você verá as configurações salvas antes.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI não foi encontrado na pasta do jogo.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>O PAIRLO.INI tem uma linha CATEGORY inválida. Essa categoria será pulada.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>O PAIRLO.INI não tem nenhuma linha CATEGORY válida.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Agora o instalador de cartas vai abrir. Ele ajuda você a instalar os conjuntos de cartas que vêm com o Pairlo.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Não foi possível abrir o instalador de cartas a partir de %1.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Figuras:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Pequeno – 20 cartas</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Médio – 30 cartas</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grande – 42 cartas</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Contra o relógio</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jogadores:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Embaralhar às vezes:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Categoria de figuras</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Tamanho da partida</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Menos tempo</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Mais tempo</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Menos jogadores</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Mais jogadores</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nome do jogador %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Reprodutor de sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorias</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Instalar conjuntos de cartas</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;Editar o arquivo INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Pairlo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Jogadores: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Embaralhar às vezes: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Ele foi guardado à parte como %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Não foi possível guardá-lo à parte; tire %1 da pasta do jogo.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>O jogo interrompido não pode continuar: a figura %1 não está mais na pasta do jogo. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Não foi possível ler o jogo interrompido. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Tem um jogo interrompido esperando. Começar um jogo novo e descartar o antigo?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Retomar jogo</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Melhores partidas...</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Jogadores do computador</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Pessoa</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Computador: &amp;iniciante</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Computador: &amp;bom</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Computador: memória per&amp;feita</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>O jogador %1 é</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Jogador %1: o computador, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Não foi possível ler o arquivo %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Não foi possível ler suas configurações de %1: o item “%2” não tem um valor que o jogo possa usar. Corrija ou remova esse item, por favor.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>A categoria “%1” do PAIRLO.INI tem um prefixo vazio, que pegaria todas as figuras do jogo. Essa categoria será pulada.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Mostrar o Pairlo em:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Não foi possível guardar o idioma para a próxima vez: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Esta tela é pequena demais para a mesa de %Ln carta, que precisa de %1 x %2 pixels.</numerusform>
            <numerusform>Esta tela é pequena demais para a mesa de %Ln cartas, que precisa de %1 x %2 pixels.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Resultado da partida contra o relógio:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jogador: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Pares: %1 de %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Pares no tabuleiro: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Acertos: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Acertos:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novo recorde com %Ln carta!</numerusform>
            <numerusform>Novo recorde com %Ln cartas!</numerusform>
        </translation>
    </message>
</context>
</TS>
