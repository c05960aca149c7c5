<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>Caption</name>
    <message>
        <source>Son paralelos</source>
        <translation>São paralelos</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Frontal</source>
        <translation>Interseção de
plano horizontal
com plano frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal y
Plano de Perfil</source>
        <translation>Interseção de
plano horizontal
com plano de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
p.q.pasa por l.t.</source>
        <translation>Interseção de
plano horizontal
com plano passante</translation>
    </message>
    <message>
        <source>Son Paralelos</source>
        <translation>São paralelos</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Horizontal y
Proy. Horizontal</source>
        <translation>Interseção de
plano vertical
com outro vertical</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Proy. Horizontal</source>
        <translation>Interseção de
plano horizontal
com plano vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con
Proy. Horizontal</source>
        <translation>Interseção de
plano frontal com
plano vertical</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy. Horizontal
y Plano de Perfil</source>
        <translation>Interseção de
plano vertical com
plano de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Horizontal y
p.q.pasa por l.t.</source>
        <translation>Interseção de
plano vertical com
plano passante</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Oblicuo</source>
        <translation>Interseção de
plano oblíquo
com outro oblíquo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Paralelo a l.t.</source>
        <translation>Interseção de
plano oblíquo com
plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de 
Plano Oblicuo con
Proy. Vertical</source>
        <translation>Interseção de
plano oblíquo com
plano de topo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Proy. Horizontal</source>
        <translation>Interseção de
plano oblíquo com
plano vertical</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Plano Oblicuo</source>
        <translation>Interseção de
plano horizontal
com plano oblíquo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Frontal</source>
        <translation>Interseção de
plano oblíquo
com plano frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Plano de Perfil</source>
        <translation>Interseção de
plano oblíquo com
plano de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p. que pasa por 
l.t. con oblicuo</source>
        <translation>Interseção de
plano passante
com plano oblíquo</translation>
    </message>
    <message>
        <source>Interseccion de 
Paralelo a l.t.con
Paralelo a l.t.</source>
        <translation>Interseção de
plano de rampa
com outro de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Paralelo a l.t.</source>
        <translation>Interseção de
plano de topo com
plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
Proy. Horizontal
y Paralelo a l.t.</source>
        <translation>Interseção de
plano vertical com
plano de rampa</translation>
    </message>
    <message>
        <source>Intersección de
Horizontal con 
Paralelo a L.T.</source>
        <translation>Interseção de
plano horizontal
com plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Paralelo a l.t.</source>
        <translation>Interseção de
plano frontal com
plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
Plano de Perfil
y Paralelo a l.t.</source>
        <translation>Interseção de
plano de perfil
com plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
y paralelo a l.t.</source>
        <translation>Interseção de
plano passante
com plano de rampa</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Plano de Perfil</source>
        <translation>Interseção de
plano frontal com
plano de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con plano
que pasa por l.t.</source>
        <translation>Interseção de
plano frontal com
plano passante</translation>
    </message>
    <message>
        <source>Interseccion de
p.de perfil con p.
que pasa por l.t.</source>
        <translation>Interseção de
plano de perfil
com plano passante</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t y
p.q.pasa por l.t.</source>
        <translation>Interseção de
plano passante
com outro passante</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Proy.Vertical</source>
        <translation>Interseção de
plano de topo
com outro de topo</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Proy. Horizontal</source>
        <translation>Interseção de
plano de topo com
plano vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Proy. Vertical</source>
        <translation>Interseção de
plano horizontal
com plano de topo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Proy. Vertical</source>
        <translation>Interseção de
plano frontal com
plano de topo</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Plano de Perfil</source>
        <translation>Interseção de
plano de topo com
plano de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
con proy.Vertical</source>
        <translation>Interseção de
plano passante
com plano de topo</translation>
    </message>
    <message>
        <source>Intersección de
%1
con %2</source>
        <translation>Interseção de
%1
com %2</translation>
    </message>
    <message>
        <source>plano oblicuo</source>
        <translation>plano oblíquo</translation>
    </message>
    <message>
        <source>p. paralelo a l.t.</source>
        <translation>p. paralelo à l.t.</translation>
    </message>
    <message>
        <source>p. proy. vertical</source>
        <translation>p. proj. vertical</translation>
    </message>
    <message>
        <source>p. proy. horizontal</source>
        <translation>p. proj. horizontal</translation>
    </message>
    <message>
        <source>plano horizontal</source>
        <translation>plano horizontal</translation>
    </message>
    <message>
        <source>plano frontal</source>
        <translation>plano frontal</translation>
    </message>
    <message>
        <source>plano de perfil</source>
        <translation>plano de perfil</translation>
    </message>
    <message>
        <source>p. que pasa por l.t.</source>
        <translation>p. que contém a l.t.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>OBLICUO</source>
        <translation>OBLÍQUO</translation>
    </message>
    <message>
        <source>PARALELO A L.T.</source>
        <translation>DE RAMPA</translation>
    </message>
    <message>
        <source>PROY. VERTICAL</source>
        <translation>DE TOPO</translation>
    </message>
    <message>
        <source>PROY. HORIZONTAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <source>DE PERFIL</source>
        <translation>DE PERFIL</translation>
    </message>
    <message>
        <source>QUE CONTIENE A L.T.</source>
        <translation>PASSANTE</translation>
    </message>
    <message>
        <source>oblicuo</source>
        <translation>oblíquo</translation>
    </message>
    <message>
        <source>paralelo a la línea de tierra</source>
        <translation>de rampa</translation>
    </message>
    <message>
        <source>proyectante vertical</source>
        <translation>de topo</translation>
    </message>
    <message>
        <source>proyectante horizontal</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <source>de perfil</source>
        <translation>de perfil</translation>
    </message>
    <message>
        <source>que contiene la línea de tierra</source>
        <translation>passante</translation>
    </message>
    <message>
        <source>OBLICUA</source>
        <translation>OBLÍQUA</translation>
    </message>
    <message>
        <source>PARALELA A L.T.</source>
        <translation>FRONTO-HORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>DE PUNTA</source>
        <translation>DE TOPO</translation>
    </message>
    <message>
        <source>RECTA QUE CORTA A L.T.</source>
        <translation>RETA PASSANTE</translation>
    </message>
    <message>
        <source>LINEA DE TIERRA</source>
        <translation>LINHA DE TERRA</translation>
    </message>
    <message>
        <source>NO HAY INTERSECCION</source>
        <translation>NÃO HÁ INTERSEÇÃO</translation>
    </message>
    <message>
        <source>Oblicua</source>
        <translation>Oblíqua</translation>
    </message>
    <message>
        <source>Obl al H, Obl. al V</source>
        <translation>Obl. ao H, Obl. ao V</translation>
    </message>
    <message>
        <source>Paralela a L.T.</source>
        <translation>Fronto-horizontal</translation>
    </message>
    <message>
        <source>Par. al H, V y L.T.</source>
        <translation>Par. ao H, ao V e à L.T.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Perp. al H, Par. al V</source>
        <translation>Perp. ao H, Par. ao V</translation>
    </message>
    <message>
        <source>De Punta</source>
        <translation>De Topo</translation>
    </message>
    <message>
        <source>Par. al H, Perp. al V</source>
        <translation>Par. ao H, Perp. ao V</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Par. al H, Obl. al V</source>
        <translation>Par. ao H, Obl. ao V</translation>
    </message>
    <message>
        <source>Frontal</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Obl. al H, Par. al V</source>
        <translation>Obl. ao H, Par. ao V</translation>
    </message>
    <message>
        <source>De Perfil</source>
        <translation>De Perfil</translation>
    </message>
    <message>
        <source>Obl. al H y V, Perp. a L.T.</source>
        <translation>Obl. ao H e ao V, Perp. à L.T.</translation>
    </message>
    <message>
        <source>Que corta a L.T.</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>Obl. al H y V</source>
        <translation>Obl. ao H e ao V</translation>
    </message>
    <message>
        <source>¡No hay intersección!</source>
        <translation>Não há interseção!</translation>
    </message>
    <message>
        <source>Son paralelos</source>
        <translation>São paralelos</translation>
    </message>
    <message>
        <source>Obl. al H, Obl. al V</source>
        <translation>Obl. ao H, Obl. ao V</translation>
    </message>
    <message>
        <source>Línea de Tierra</source>
        <translation>Linha de Terra</translation>
    </message>
    <message>
        <source>Plano %1 y otro plano %1</source>
        <translation>Plano %1 e outro plano %1</translation>
    </message>
    <message>
        <source>Plano %1 y plano %2</source>
        <translation>Plano %1 e plano %2</translation>
    </message>
    <message>
        <source>¿QUE INTERSECCION DA UN PLANO %1 CON OTRO %2 ?</source>
        <translation>QUE INTERSEÇÃO DÁ UM PLANO %1 COM OUTRO %2?</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Intersección de planos</source>
        <translation>Interseção de planos</translation>
    </message>
    <message>
        <source>Sistema diédrico: cómo se cortan dos planos y qué recta dan</source>
        <translation>Geometria descritiva: como se intersetam dois planos e que reta dão</translation>
    </message>
    <message>
        <source>diédrico;dibujo técnico;planos;intersección;geometría descriptiva;</source>
        <translation>geometria descritiva;desenho técnico;planos;interseção;reta;diédrico;</translation>
    </message>
    <message>
        <source>Intersección de planos en el sistema diédrico</source>
        <translation>Interseção de planos em geometria descritiva</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Escribe «merlado-export --help» para ver el uso.</source>
        <translation>Escreva «merlado-export --help» para ver a utilização.</translation>
    </message>
    <message>
        <source>«%1» no admite %2</source>
        <translation>«%1» não aceita %2</translation>
    </message>
    <message>
        <source>aviso: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>estilo desconocido «%1»: usa screen o print</source>
        <translation>estilo desconhecido «%1»: use screen ou print</translation>
    </message>
    <message>
        <source>«%1» tiene la extensión .%2, pero se escribe en %3: cambia el nombre o da --format</source>
        <translation>«%1» tem a extensão .%2, mas é escrito em %3: mude o nome ou indique --format</translation>
    </message>
    <message>
        <source>falta --output</source>
        <translation>falta --output</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina: dos cifras del 1 al 8, una por plano (11 a 88), o «all»</source>
        <translation>«%1» não é um código de folha: dois algarismos de 1 a 8, um por plano (11 a 88), ou «all»</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa png, svg o pdf</source>
        <translation>formato desconhecido «%1»: use png, svg ou pdf</translation>
    </message>
    <message>
        <source>«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf</source>
        <translation>«%1» não termina em .png, .svg nem .pdf: falta --format png|svg|pdf</translation>
    </message>
    <message>
        <source>con «all», --output es una carpeta, no la salida estándar</source>
        <translation>com «all», --output é uma pasta, não a saída padrão</translation>
    </message>
    <message>
        <source>«%1» no vale como escala: un número entero de 1 a %2</source>
        <translation>«%1» não serve como escala: um número inteiro de 1 a %2</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG: SVG y PDF ya son nítidos a cualquier tamaño</source>
        <translation>--scale só serve para PNG: SVG e PDF já são nítidos em qualquer tamanho</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina %1</source>
        <translation>não foi possível desenhar a folha %1</translation>
    </message>
    <message>
        <source>%1 láminas en %2</source>
        <translation>%1 folhas em %2</translation>
    </message>
    <message>
        <source>%1 solo se escribe en PDF, no en «%2»</source>
        <translation>%1 só se escreve em PDF, não em «%2»</translation>
    </message>
    <message>
        <source>sobra «%1»</source>
        <translation>sobra «%1»</translation>
    </message>
    <message>
        <source>falta --output FICHERO.pdf</source>
        <translation>falta --output FICHEIRO.pdf</translation>
    </message>
    <message>
        <source>el cuaderno</source>
        <translation>o caderno</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas: %2</source>
        <translation>Caderno de %1 folhas: %2</translation>
    </message>
    <message>
        <source>la hoja de test</source>
        <translation>a folha de teste</translation>
    </message>
    <message>
        <source>«%1» no vale como número de preguntas: de 1 a %2</source>
        <translation>«%1» não serve como número de perguntas: de 1 a %2</translation>
    </message>
    <message>
        <source>«%1» no vale como semilla: un número entero de 0 a 4294967295</source>
        <translation>«%1» não serve como semente: um número inteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>Hoja de test de %1 preguntas, semilla %2: %3</source>
        <translation>Folha de teste de %1 perguntas, semente %2: %3</translation>
    </message>
    <message>
        <source>--%1 no puede quedar vacío</source>
        <translation>--%1 não pode ficar vazio</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos no saldrían legibles</source>
        <translation>aviso: não se encontram os tipos de letra %1: os textos não ficariam legíveis</translation>
    </message>
    <message>
        <source>no se escribe nada; instala las fuentes o da --allow-missing-fonts</source>
        <translation>nada é escrito; instale os tipos de letra ou indique --allow-missing-fonts</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa pdf, png o svg</source>
        <translation>formato desconhecido «%1»: use pdf, png ou svg</translation>
    </message>
    <message>
        <source>con --format %1, --output es una carpeta, no la salida estándar</source>
        <translation>com --format %1, --output é uma pasta, não a saída padrão</translation>
    </message>
    <message>
        <source>%1 pasos de %2 láminas</source>
        <translation>%1 passos de %2 folhas</translation>
    </message>
    <message>
        <source>%1, %2 pasos</source>
        <translation>%1, %2 passos</translation>
    </message>
    <message>
        <source>no se pudieron dibujar los pasos</source>
        <translation>não foi possível desenhar os passos</translation>
    </message>
    <message>
        <source>no se pudo dibujar el paso %1 de la lámina %2</source>
        <translation>não foi possível desenhar o passo %1 da folha %2</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas con sus pasos: %2</source>
        <translation>Caderno de %1 folhas com os seus passos: %2</translation>
    </message>
    <message>
        <source>falta la orden: plate, steps, booklet, quiz o model</source>
        <translation>falta o comando: plate, steps, booklet, quiz ou model</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: plate, steps, booklet, quiz o model</source>
        <translation>comando desconhecido «%1»: plate, steps, booklet, quiz ou model</translation>
    </message>
    <message>
        <source>uso:
  merlado-export plate CÓDIGO|all|FICHERO.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export steps CÓDIGO|all|FICHERO.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export booklet --output FICHERO.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FICHERO.pdf
  merlado-export model CÓDIGO|all|FICHERO.merlado [--output FICHERO.json]
  merlado-export --help | --version

plate     Una lámina, o las 36 con «all», tal como la muestra el programa: PNG con sus
          mismos píxeles (625 x 425), o SVG y PDF vectoriales, nítidos a cualquier tamaño.
          CÓDIGO son dos cifras, una por plano: 1 oblicuo, 2 paralelo a la línea de
          tierra, 3 proyectante vertical, 4 proyectante horizontal, 5 horizontal,
          6 frontal, 7 de perfil, 8 que contiene la línea de tierra (11 a 88).
          Con un código, RUTA es el fichero (el formato se deduce de su extensión si
          falta --format); con «all», RUTA es una carpeta que recibe lamina11.png,
          lamina12.png, ... (se crea si no existe; png si falta --format).
steps     La construcción de una lámina paso a paso, para el proyector: un PDF con una
          página apaisada 16:9 por paso (el título de la lámina arriba, la lámina en ese
          paso y debajo «Paso k de n» y lo que se dibuja). Con «all», las 36 láminas en
          un solo PDF, en el orden de sus códigos. Con --format png o svg, RUTA es una
          carpeta (se crea si no existe) que recibe lamina22-paso01.png, ...
booklet   El cuaderno de referencia en PDF (A4): una lámina por página con los dos
          planos, el rótulo, el nombre y la definición de la recta y su respuesta.
          Con --steps, tras cada lámina van sus pasos, seis por página.
quiz      Una hoja de test en PDF con N preguntas al azar (1 a 64, 10 si no se indica),
          las diez respuestas para marcar y las soluciones en la última página.
          Con --seed S (0 a 4294967295) sale siempre la misma hoja; sin ella la
          semilla se toma del reloj y se escribe en la hoja y en la salida.
model     El modelo de construcción de una lámina en JSON (esquema 2): sus planos, sus
          elementos y sus pasos; con «all», un array con los de todas las láminas. Sin
          --output se escribe en la salida estándar.

FICHERO.merlado  Una lámina de dos planos cualesquiera, en JSON (véase «man
          merlado-export»). Lo es un argumento que no es «all» ni solo cifras y que acaba
          en .merlado, lleva «/» o existe. Sin --output, plate escribe NOMBRE.png (o con
          la extensión de --format) y steps NOMBRE-pasos.pdf o NOMBRE-paso01.png, ..., en
          la carpeta actual, con NOMBRE el del fichero sin su extensión. Un fichero que no
          es una lámina válida termina con el estado 2 sin escribir nada.

--style print  dibuja las láminas para papel: fondo blanco, los planos de proyección
          como contornos claros, trazas oscuras, la recta i en negro y los colores de los
          planos como tintas claras; ahorra tinta. «screen» (por omisión) es el aspecto
          del programa.
--scale N  (solo PNG) la lámina o el paso N veces mayor (1 a 8), dibujado a ese
          tamaño y no ampliado: para diapositivas.
--output -  escribe el fichero en la salida estándar. Un nombre cuya extensión no es la
          del formato se rechaza, salvo que se dé --format.
--allow-missing-fonts  escribe aunque falten las fuentes de los textos.
--language CÓDIGO  el idioma de las láminas, las hojas y los mensajes: es, ca, gl, pt o
          en (si no se da, el del sistema). «model» escribe siempre en español.

La paleta pruebas.pal se busca como la busca el programa: en la carpeta actual, luego en
~/.config/merlado y luego en la que se instaló con el programa (share/merlado).
</source>
        <translation>utilização:
  merlado-export plate CÓDIGO|all|FICHEIRO.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output CAMINHO
  merlado-export steps CÓDIGO|all|FICHEIRO.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output CAMINHO
  merlado-export booklet --output FICHEIRO.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FICHEIRO.pdf
  merlado-export model CÓDIGO|all|FICHEIRO.merlado [--output FICHEIRO.json]
  merlado-export --help | --version

plate     Uma folha, ou as 36 com «all», tal como o programa a mostra: PNG com os
          mesmos píxeis (625 x 425), ou SVG e PDF vetoriais, nítidos em qualquer tamanho.
          CÓDIGO são dois algarismos, um por plano: 1 oblíquo, 2 de rampa (paralelo à
          linha de terra), 3 de topo, 4 vertical, 5 horizontal, 6 frontal,
          7 de perfil, 8 passante (contém a linha de terra) (11 a 88).
          Com um código, CAMINHO é o ficheiro (o formato deduz-se da extensão se
          faltar --format); com «all», CAMINHO é uma pasta que recebe lamina11.png,
          lamina12.png, ... (é criada se não existir; png se faltar --format).
steps     A construção de uma folha passo a passo, para o projetor: um PDF com uma
          página horizontal 16:9 por passo (o título da folha em cima, a folha nesse
          passo e por baixo «Passo k de n» e o que se desenha). Com «all», as 36
          folhas num só PDF, pela ordem dos seus códigos. Com --format png ou svg,
          CAMINHO é uma pasta (é criada se não existir) que recebe
          lamina22-paso01.png, ...
booklet   O caderno de referência em PDF (A4): uma folha por página com os dois
          planos, a legenda, o nome e a definição da reta e a sua resposta.
          Com --steps, depois de cada folha vêm os seus passos, seis por página.
quiz      Uma folha de teste em PDF com N perguntas ao acaso (1 a 64, 10 se não for
          indicado), as dez respostas para assinalar e as soluções na última página.
          Com --seed S (0 a 4294967295) sai sempre a mesma folha; sem ela a
          semente é tirada do relógio e escrita na folha e na saída.
model     O modelo de construção de uma folha em JSON (esquema 2): os seus planos,
          os seus elementos e os seus passos; com «all», um array com os de todas as
          folhas. Sem --output é escrito na saída padrão.

FICHEIRO.merlado  Uma folha de dois planos quaisquer, em JSON (ver «man
          merlado-export»). É-o um argumento que não é «all» nem só algarismos e que
          termina em .merlado, tem «/» ou existe. Sem --output, plate escreve
          NOME.png (ou com a extensão de --format) e steps NOME-pasos.pdf ou
          NOME-paso01.png, ..., na pasta atual, sendo NOME o do ficheiro sem a sua
          extensão. Um ficheiro que não é uma folha válida termina com o estado 2 sem
          escrever nada.

--style print  desenha as folhas para papel: fundo branco, os planos de projeção
          como contornos claros, traços escuros, a reta i a preto e as cores dos
          planos como tintas claras; poupa tinta. «screen» (predefinido) é o aspeto
          do programa.
--scale N  (só PNG) a folha ou o passo N vezes maior (1 a 8), desenhado nesse
          tamanho e não ampliado: para diapositivos.
--output -  escreve o ficheiro na saída padrão. Um nome cuja extensão não é a do
          formato é recusado, salvo se for dado --format.
--allow-missing-fonts  escreve mesmo que faltem os tipos de letra dos textos.
--language CÓDIGO  o idioma das folhas e das mensagens: es, ca, gl, pt ou en (se não
          for dado, o do sistema). «model» escreve sempre em espanhol.

A paleta pruebas.pal procura-se como o programa a procura: na pasta atual, depois em
~/.config/merlado e depois na que foi instalada com o programa (share/merlado).
</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina (FICHERO.merlado)</source>
        <translation>«%1» não é um código de folha (11 a 88), nem «all», nem um ficheiro de folha (FICHEIRO.merlado)</translation>
    </message>
    <message>
        <source>falta el código de la lámina (11 a 88), «all» o un fichero de lámina</source>
        <translation>falta o código da folha (11 a 88), «all» ou um ficheiro de folha</translation>
    </message>
    <message>
        <source>sobra «%1»: se exporta un código, «all» o un fichero de lámina</source>
        <translation>sobra «%1»: exporta-se um código, «all» ou um ficheiro de folha</translation>
    </message>
    <message>
        <source>aviso: %1: la lámina no se lee bien: %2</source>
        <translation>aviso: %1: a folha não se lê bem: %2</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No se encuentra la paleta %1; se ha buscado en %2.</source>
        <translation>Não se encontra a paleta %1; procurou-se em %2.</translation>
    </message>
    <message>
        <source>La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes).</source>
        <translation>A paleta «%1» está incompleta: tem menos de 16 cores (48 bytes).</translation>
    </message>
    <message>
        <source>«%1» es una carpeta, no un fichero de paleta.</source>
        <translation>«%1» é uma pasta, não um ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es una tubería con nombre (FIFO), no un fichero de paleta.</source>
        <translation>«%1» é um canal com nome (FIFO), não um ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un socket, no un fichero de paleta.</source>
        <translation>«%1» é um socket, não um ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un dispositivo, no un fichero de paleta.</source>
        <translation>«%1» é um dispositivo, não um ficheiro de paleta.</translation>
    </message>
    <message>
        <source>No tienes permiso para leer la paleta «%1».</source>
        <translation>Não tem permissão para ler a paleta «%1».</translation>
    </message>
    <message>
        <source>«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a ningún fichero.</source>
        <translation>«%1» é uma ligação simbólica que volta sobre si mesma e não leva a nenhum ficheiro.</translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal.</source>
        <translation>«%1» não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>No se puede leer la paleta «%1»: %2.</source>
        <translation>Não é possível ler a paleta «%1»: %2.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores leídos y los de por omisión para el resto.</source>
        <translation>O Merlado continua com as cores lidas e com as predefinidas para as restantes.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores por omisión.</source>
        <translation>O Merlado continua com as cores predefinidas.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file&apos;s name quoted, as the language quotes names</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>PlaneChecks</name>
    <message>
        <source>el punto de %1 en la línea de tierra</source>
        <translation>o ponto de %1 na linha de terra</translation>
    </message>
    <message>
        <source>el ángulo de la traza vertical de %1</source>
        <translation>o ângulo do traço frontal de %1</translation>
    </message>
    <message>
        <source>el ángulo de la traza horizontal de %1</source>
        <translation>o ângulo do traço horizontal de %1</translation>
    </message>
    <message>
        <source>la cota de %1</source>
        <translation>a cota de %1</translation>
    </message>
    <message>
        <source>el alejamiento de %1</source>
        <translation>o afastamento de %1</translation>
    </message>
    <message>
        <source>el ángulo de %1 con el plano horizontal</source>
        <translation>o ângulo de %1 com o plano horizontal</translation>
    </message>
    <message>
        <source>el punto A de %1</source>
        <translation>o ponto A de %1</translation>
    </message>
    <message>
        <source>la ecuación de %1</source>
        <translation>a equação de %1</translation>
    </message>
    <message>
        <source>un plano %1 no lleva %2</source>
        <translation>um plano %1 não leva %2</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 não é um número finito</translation>
    </message>
    <message>
        <source>%1 está fuera del intervalo de -%2 a %2</source>
        <translation>%1 está fora do intervalo de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no puede ser 0</source>
        <translation>%1 não pode ser 0</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados</source>
        <translation>%1 deve estar entre 0 e 180 graus</translation>
    </message>
    <message>
        <source>%1 debe ser de 90 grados en un plano %2</source>
        <translation>%1 deve ser de 90 graus num plano %2</translation>
    </message>
    <message>
        <source>%1 es de 90 grados: %2 sería un plano %3, no %4</source>
        <translation>%1 é de 90 graus: %2 seria um plano %3, não %4</translation>
    </message>
    <message>
        <source>%1 se da por su ángulo con el plano horizontal o por un punto, no por ambos</source>
        <translation>%1 é dado pelo seu ângulo com o plano horizontal ou por um ponto, não por ambos</translation>
    </message>
    <message>
        <source>falta el ángulo de %1 con el plano horizontal o un punto suyo</source>
        <translation>falta o ângulo de %1 com o plano horizontal ou um ponto seu</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados, y no ser de 90</source>
        <translation>%1 deve estar entre 0 e 180 graus, e não ser de 90</translation>
    </message>
    <message>
        <source>%1 no puede tener cota ni alejamiento 0</source>
        <translation>%1 não pode ter cota nem afastamento 0</translation>
    </message>
    <message>
        <source>%1 deja el plano a menos de 0,005 grados de un plano de proyección</source>
        <translation>%1 deixa o plano a menos de 0,005 graus de um plano de projeção</translation>
    </message>
    <message>
        <source>%1 no tiene un tipo de plano válido</source>
        <translation>%1 não tem um tipo de plano válido</translation>
    </message>
    <message>
        <source>%1 se da por su ecuación o por sus valores, no por ambos</source>
        <translation>%1 é dado pela sua equação ou pelos seus valores, não por ambos</translation>
    </message>
    <message>
        <source>%1 tiene un coeficiente que no es un número finito</source>
        <translation>%1 tem um coeficiente que não é um número finito</translation>
    </message>
    <message>
        <source>%1 no es la de un plano: a, b y c son 0</source>
        <translation>%1 não é a de um plano: a, b e c são 0</translation>
    </message>
    <message>
        <source>%1 da un plano fuera del intervalo de -%2 a %2</source>
        <translation>%1 dá um plano fora do intervalo de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no es la de un plano %2 sino la de uno %3</source>
        <translation>%1 não é a de um plano %2, mas sim a de um plano %3</translation>
    </message>
    <message>
        <source>según su ecuación, %1</source>
        <translation>segundo a sua equação, %1</translation>
    </message>
</context>
<context>
    <name>PlateFiles</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>un objeto sin cerrar</source>
        <translation>um objeto por fechar</translation>
    </message>
    <message>
        <source>falta «:» tras un nombre</source>
        <translation>falta «:» depois de um nome</translation>
    </message>
    <message>
        <source>una lista sin cerrar</source>
        <translation>uma lista por fechar</translation>
    </message>
    <message>
        <source>falta una coma entre dos valores</source>
        <translation>falta uma vírgula entre dois valores</translation>
    </message>
    <message>
        <source>un valor que no es JSON</source>
        <translation>um valor que não é JSON</translation>
    </message>
    <message>
        <source>el texto se acaba en mitad de un número</source>
        <translation>o texto acaba a meio de um número</translation>
    </message>
    <message>
        <source>un número que no es válido o que no cabe en un número de coma flotante</source>
        <translation>um número que não é válido ou que não cabe num número de vírgula flutuante</translation>
    </message>
    <message>
        <source>una secuencia de escape que no es válida</source>
        <translation>uma sequência de escape que não é válida</translation>
    </message>
    <message>
        <source>texto que no es UTF-8</source>
        <translation>texto que não é UTF-8</translation>
    </message>
    <message>
        <source>un texto sin cerrar</source>
        <translation>um texto por fechar</translation>
    </message>
    <message>
        <source>falta un objeto tras una coma</source>
        <translation>falta um objeto depois de uma vírgula</translation>
    </message>
    <message>
        <source>demasiados niveles anidados</source>
        <translation>demasiados níveis aninhados</translation>
    </message>
    <message>
        <source>un documento demasiado grande</source>
        <translation>um documento demasiado grande</translation>
    </message>
    <message>
        <source>algo más tras el final del objeto</source>
        <translation>algo mais depois do fim do objeto</translation>
    </message>
    <message>
        <source>falta el plano %1</source>
        <translation>falta o plano %1</translation>
    </message>
    <message>
        <source>el plano %1 debe ser un objeto con su «tipo» y sus valores</source>
        <translation>o plano %1 deve ser um objeto com o seu «tipo» e os seus valores</translation>
    </message>
    <message>
        <source>el plano %1 lleva «%2», que no es ningún valor de un plano</source>
        <translation>o plano %1 leva «%2», que não é nenhum valor de um plano</translation>
    </message>
    <message>
        <source>falta el «tipo» del plano %1</source>
        <translation>falta o «tipo» do plano %1</translation>
    </message>
    <message>
        <source>el «tipo» del plano %1 no es ninguno de estos: %2</source>
        <translation>o «tipo» do plano %1 não é nenhum destes: %2</translation>
    </message>
    <message>
        <source>«%1» del plano %2 no es un número</source>
        <translation>«%1» do plano %2 não é um número</translation>
    </message>
    <message>
        <source>«%1» del plano %2 debe ser una lista de %3 números</source>
        <translation>«%1» do plano %2 deve ser uma lista de %3 números</translation>
    </message>
    <message>
        <source>es una carpeta, no un fichero</source>
        <translation>é uma pasta, não um ficheiro</translation>
    </message>
    <message>
        <source>es una tubería (FIFO), no un fichero</source>
        <translation>é um canal (FIFO), não um ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>é um socket, não um ficheiro</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero</source>
        <translation>é um dispositivo, não um ficheiro</translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>ocupa más de 1 MiB, y una lámina ocupa mucho menos</source>
        <translation>ocupa mais de 1 MiB, e uma folha ocupa muito menos</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>no es JSON válido: %1, cerca de la línea %2, columna %3</source>
        <translation>não é JSON válido: %1, perto da linha %2, coluna %3</translation>
    </message>
    <message>
        <source>no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»</source>
        <translation>não é uma folha: deve ser um objeto JSON com «merlado», «P» e «Q»</translation>
    </message>
    <message>
        <source>no es una lámina: le falta «merlado», la versión del formato</source>
        <translation>não é uma folha: falta-lhe «merlado», a versão do formato</translation>
    </message>
    <message>
        <source>«merlado» debe ser la versión del formato, un número</source>
        <translation>«merlado» deve ser a versão do formato, um número</translation>
    </message>
    <message>
        <source>es de la versión %1 del formato de láminas, y este programa lee la %2</source>
        <translation>é da versão %1 do formato de folhas, e este programa lê a %2</translation>
    </message>
    <message>
        <source>lleva «%1», que no es nada de una lámina</source>
        <translation>leva «%1», que não é nada de uma folha</translation>
    </message>
    <message>
        <source>«titulo» debe ser un texto</source>
        <translation>«titulo» deve ser um texto</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>não há permissão para o ler</translation>
    </message>
    <message>
        <source>no existe: parte de su ruta no es una carpeta</source>
        <translation>não existe: parte do seu caminho não é uma pasta</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>não é possível abri-lo: %1</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>não é possível lê-lo: %1</translation>
    </message>
</context>
<context>
    <name>PlateOutput</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>Desenho vetorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina</source>
        <translation>não foi possível desenhar a folha</translation>
    </message>
    <message>
        <source>Guardar lámina</source>
        <translation>Guardar folha</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2.</source>
        <translation>Não foi possível guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Imprimir lámina</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <source>Lámina</source>
        <extracomment>The print dialog&apos;s tab that holds the plate&apos;s own options</extracomment>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Estilo para papel (fondo blanco, ahorra tinta)</source>
        <translation>Estilo para papel (fundo branco, poupa tinta)</translation>
    </message>
    <message>
        <source>No se pudo imprimir la lámina.</source>
        <translation>Não foi possível imprimir a folha.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>«%1» já existe. Quer substituí-lo?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en «%1»: %2.</source>
        <translation>Não foi possível imprimir em «%1»: %2.</translation>
    </message>
    <message>
        <source>los planos no son válidos</source>
        <translation>os planos não são válidos</translation>
    </message>
    <message>
        <source>Guardar ejercicio</source>
        <translation>Guardar exercício</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercícios de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Título del ejercicio (puede quedar vacío):</source>
        <translation>Título do exercício (pode ficar vazio):</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>(merlado --help explica las opciones)</source>
        <translation>(merlado --help explica as opções)</translation>
    </message>
    <message>
        <source>necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el escritorio (o revisa DISPLAY)</source>
        <translation>precisa de um ecrã gráfico e não conseguiu abrir nenhum; inicie-o no ambiente de trabalho (ou verifique DISPLAY)</translation>
    </message>
    <message>
        <source>la ventana no ha llegado a dibujarse en %1 segundos: el sistema no le da los hilos que necesita (puede que haya un límite de procesos, ulimit -u). Se cierra.</source>
        <translation>a janela não chegou a ser desenhada em %1 segundos: o sistema não lhe dá os fios de execução de que precisa (pode haver um limite de processos, ulimit -u). O programa vai fechar.</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: el sistema no da ninguno para dibujar la ventana</source>
        <translation>não é possível criar um fio de execução: o sistema não dá nenhum para desenhar a janela</translation>
    </message>
    <message>
        <source>uso: merlado [--language CÓDIGO] [FICHERO.merlado] | --help | --version

Merlado: intersección de planos en el sistema diédrico. La fila de botones de la derecha
elige el primer plano y la de la izquierda el segundo; TEST abre una pregunta. F1 da la
ayuda dentro del programa.

  -h, --help          esta ayuda
  --version           la versión del programa
  --language CÓDIGO   el idioma: es, ca, gl, pt o en (si no, el del sistema)
  FICHERO.merlado     abre ese ejercicio (dos planos) en lugar de la lámina vacía
  -platform NOMBRE    la plataforma gráfica de Qt (xcb, wayland, offscreen...)
  -session SESIÓN     la sesión que restaura el gestor de sesiones

La paleta pruebas.pal se busca en la carpeta actual, luego en ~/.config/merlado y luego
en la que se instaló con el programa (share/merlado).
</source>
        <translation>utilização: merlado [--language CÓDIGO] [FICHEIRO.merlado] | --help | --version

Merlado: interseção de planos em geometria descritiva. A fila de botões da direita
escolhe o primeiro plano e a da esquerda o segundo; TESTE abre uma pergunta. F1 dá
a ajuda dentro do programa.

  -h, --help          esta ajuda
  --version           a versão do programa
  --language CÓDIGO   o idioma: es, ca, gl, pt ou en (senão, o do sistema)
  FICHEIRO.merlado    abre esse exercício (dois planos) em vez da lâmina vazia
  -platform NOME      a plataforma gráfica do Qt (xcb, wayland, offscreen...)
  -session SESSÃO     a sessão que o gestor de sessões restaura

A paleta pruebas.pal procura-se na pasta atual, depois em ~/.config/merlado e depois
na que foi instalada com o programa (share/merlado).
</translation>
    </message>
    <message>
        <source>no se esperaba «%1»: el programa abre un solo ejercicio</source>
        <translation>não se esperava «%1»: o programa abre um só exercício</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Recta intersección: %1. %2</source>
        <translation>Reta de interseção: %1. %2</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos, las 36 láminas</source>
        <translation>Merlado: interseção de planos, as 36 folhas</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO · Intersección de planos</source>
        <translation>MERLADO · GEOMETRIA DESCRITIVA · Interseção de planos</translation>
    </message>
    <message>
        <source>Lámina %1</source>
        <translation>Folha %1</translation>
    </message>
    <message>
        <source>Rótulo de la lámina</source>
        <translation>Legenda da folha</translation>
    </message>
    <message>
        <source>Recta intersección</source>
        <translation>Reta de interseção</translation>
    </message>
    <message>
        <source>Definición</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>Respuesta del test</source>
        <translation>Resposta do teste</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Merlado: test de intersección de planos</source>
        <translation>Merlado: teste de interseção de planos</translation>
    </message>
    <message>
        <source>Merlado · test de intersección de planos · semilla %1</source>
        <translation>Merlado · teste de interseção de planos · semente %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO</source>
        <translation>MERLADO · GEOMETRIA DESCRITIVA</translation>
    </message>
    <message>
        <source>Test: intersección de planos</source>
        <translation>Teste: interseção de planos</translation>
    </message>
    <message>
        <source>Nombre: ______________________________   Curso: ________   Fecha: ____________</source>
        <translation>Nome: ______________________________   Turma: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Marca con una cruz la casilla de la respuesta correcta en cada pregunta.</source>
        <translation>Assinale com uma cruz a quadrícula da resposta correta em cada pergunta.</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Soluções</translation>
    </message>
    <message>
        <source>Semilla %1 · %2 preguntas</source>
        <translation>Semente %1 · %2 perguntas</translation>
    </message>
    <message>
        <source>Pregunta %1:</source>
        <translation>Pergunta %1:</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>%1: paso a paso</source>
        <translation>%1: passo a passo</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos paso a paso</source>
        <translation>Merlado: interseção de planos passo a passo</translation>
    </message>
    <message>
        <source>Diapositiva 16:9</source>
        <translation>Diapositivo 16:9</translation>
    </message>
    <message>
        <source>%1 · paso a paso</source>
        <translation>%1 · passo a passo</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Planos P y Q que contienen la línea de tierra, por %1 y por %2; trazas %3</source>
        <translation>Planos P e Q passantes, por %1 e por %2; traços %3</translation>
    </message>
    <message>
        <source>Plano P %1, por %2, y plano Q %3; trazas %4</source>
        <translation>Plano P %1, por %2, e plano Q %3; traços %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2, por %3; trazas %4</source>
        <translation>Plano P %1 e plano Q %2, por %3; traços %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2; trazas %3</source>
        <translation>Plano P %1 e plano Q %2; traços %3</translation>
    </message>
    <message>
        <source>Trazas %1 y punto %2: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traços %1 e ponto %2: os planos P e Q são paralelos e não se cortam</translation>
    </message>
    <message>
        <source>Trazas %1: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traços %1: os planos P e Q são paralelos e não se cortam</translation>
    </message>
    <message>
        <source>Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>Os traços de P e de Q cortam a linha de terra em v`=v=h=h`, ponto de interseção de i com ela</translation>
    </message>
    <message>
        <source>%1 contiene la línea de tierra y las trazas de %2 la cortan en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>%1 contém a linha de terra e os traços de %2 cortam-na em v`=v=h=h`, ponto de interseção de i com ela</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2</source>
        <translation>Projeções de i: i` une v`=v=h=h` a %1 e i une esse ponto a %2</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une %1 con %2 e i une %3 con %4</source>
        <translation>Projeções de i: i` une %1 a %2 e i une %3 a %4</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` pasa por %1 e i pasa por %2</source>
        <translation>Projeções de i: i` passa por %1 e i passa por %2</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i por %2: las dos coinciden con la línea de tierra</source>
        <translation>i` passa por %1 e i por %2: ambas coincidem com a linha de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i pasa por %2, las dos paralelas a la línea de tierra</source>
        <translation>i` passa por %1 e i passa por %2, ambas paralelas à linha de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1, perpendicular a la línea de tierra; i se reduce al punto %2</source>
        <translation>i` passa por %1, perpendicular à linha de terra; i reduz-se ao ponto %2</translation>
    </message>
    <message>
        <source>i pasa por %1, perpendicular a la línea de tierra; i` se reduce al punto %2</source>
        <translation>i passa por %1, perpendicular à linha de terra; i` reduz-se ao ponto %2</translation>
    </message>
    <message>
        <source>i` e i pasan por %1, perpendiculares a la línea de tierra: i es de perfil</source>
        <translation>i` e i passam por %1, perpendiculares à linha de terra: i é de perfil</translation>
    </message>
    <message>
        <source>i` pasa por %1, paralela a la línea de tierra; i pasa por %2, paralela a la traza horizontal %3</source>
        <translation>i` passa por %1, paralela à linha de terra; i passa por %2, paralela ao traço horizontal %3</translation>
    </message>
    <message>
        <source>i pasa por %1, paralela a la línea de tierra; i` pasa por %2, paralela a la traza vertical %3</source>
        <translation>i passa por %1, paralela à linha de terra; i` passa por %2, paralela ao traço frontal %3</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2: corta a P y a Q en dos rectas horizontales, %3 y %4</source>
        <translation>Plano auxiliar horizontal %1, de traço %2: corta P e Q em duas retas horizontais, %3 e %4</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2: corta a P y a Q en dos rectas frontales, %3 y %4</source>
        <translation>Plano auxiliar frontal %1, de traço %2: corta P e Q em duas retas frontais, %3 e %4</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección vertical %4 está en la traza %5</source>
        <translation>%1 e %2 cortam-se em %3, um ponto de i; a sua projeção frontal %4 está no traço %5</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección horizontal %4 está en la traza %5</source>
        <translation>%1 e %2 cortam-se em %3, um ponto de i; a sua projeção horizontal %4 está no traço %5</translation>
    </message>
    <message>
        <source>Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, que dan %1 y %2</source>
        <translation>Vista de perfil de i: os arcos transportam os afastamentos dos seus pontos, que dão %1 e %2</translation>
    </message>
    <message>
        <source>Vista de perfil de i: un arco lleva el alejamiento de su punto %1</source>
        <translation>Vista de perfil de i: um arco transporta o afastamento do seu ponto %1</translation>
    </message>
    <message>
        <source>Vista de perfil: dos arcos llevan los alejamientos de las trazas %1 y %2 a la línea de tierra</source>
        <translation>Vista de perfil: dois arcos transportam os afastamentos dos traços %1 e %2 para a linha de terra</translation>
    </message>
    <message>
        <source>Vista de perfil: un arco lleva el alejamiento de la traza %1 a la línea de tierra</source>
        <translation>Vista de perfil: um arco transporta o afastamento do traço %1 para a linha de terra</translation>
    </message>
    <message>
        <source>Trazas de perfil %1 y %2, con las cotas y los alejamientos de las trazas de cada plano</source>
        <translation>Traços de perfil %1 e %2, com as cotas e os afastamentos dos traços de cada plano</translation>
    </message>
    <message>
        <source>Traza de perfil %1; %2 es el propio plano de perfil y contiene a i</source>
        <translation>Traço de perfil %1; %2 é o próprio plano de perfil e contém i</translation>
    </message>
    <message>
        <source>La proyección de perfil i`` une %1 con %2</source>
        <translation>A projeção de perfil i`` une %1 a %2</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en c``, proyección de perfil de un punto c de i</source>
        <translation>Os traços de perfil cortam-se em c``, projeção de perfil de um ponto c de i</translation>
    </message>
    <message>
        <source>La recta i está en el plano de perfil de la vista: su proyección de perfil es i``</source>
        <translation>A reta i está no plano de perfil da vista: a sua projeção de perfil é i``</translation>
    </message>
    <message>
        <source>Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal v, en la línea de tierra</source>
        <translation>Os traços frontais P` e Q` cortam-se em v`, traço frontal de i; a sua projeção horizontal v, na linha de terra</translation>
    </message>
    <message>
        <source>Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical h`, en la línea de tierra</source>
        <translation>Os traços horizontais P e Q cortam-se em h, traço horizontal de i; a sua projeção frontal h`, na linha de terra</translation>
    </message>
    <message>
        <source>Un arco devuelve el alejamiento de %1 a la proyección horizontal %2; %3 queda a la cota de %1</source>
        <translation>Um arco devolve o afastamento de %1 à projeção horizontal %2; %3 fica à cota de %1</translation>
    </message>
    <message>
        <source>Trazas %1: P y Q son el mismo plano y no se cortan en una recta</source>
        <translation>Traços %1: P e Q são o mesmo plano e não se cortam numa reta</translation>
    </message>
    <message>
        <source>%1 no tiene alejamiento ni cota: %2 y %3 quedan en la línea de tierra</source>
        <translation>%1 não tem afastamento nem cota: %2 e %3 ficam na linha de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la propia línea de tierra</source>
        <translation>Os traços de perfil cortam-se em i``, um ponto da linha de terra: i é a própria linha de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra</source>
        <translation>Os traços de perfil cortam-se em i``, que é um ponto: i é paralela à linha de terra</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Plano auxiliar horizontal %1, de traço %2 por %3: corta %4 em %5, paralela à linha de terra por %6, e %7 em %8</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Plano auxiliar frontal %1, de traço %2 por %3: corta %4 em %5, paralela à linha de terra por %6, e %7 em %8</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Merlado</source>
        <translation>Merlado</translation>
    </message>
    <message>
        <source>Aciertos:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Fallos:</source>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>Merlado · dibujo técnico</source>
        <translation>Merlado · desenho técnico</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos en el sistema diédrico. Programa libre para la enseñanza del dibujo técnico.</source>
        <translation>Merlado: interseção de planos em geometria descritiva. Programa livre para o ensino do desenho técnico.</translation>
    </message>
    <message>
        <source>MERLADO</source>
        <translation>MERLADO</translation>
    </message>
    <message>
        <source>fondo</source>
        <translation>fundo</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>Guardar lámina…</source>
        <translation>Guardar folha…</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Acerca de Merlado</source>
        <translation>Acerca do Merlado</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Nueva ronda: aciertos y fallos a cero</source>
        <translation>Nova ronda: acertos e erros a zero</translation>
    </message>
    <message>
        <source>Ayuda de Merlado</source>
        <translation>Ajuda do Merlado</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>ronda nueva</source>
        <translation>nova ronda</translation>
    </message>
    <message>
        <source>guardar la lámina (PNG, SVG o PDF)</source>
        <translation>guardar a folha (PNG, SVG ou PDF)</translation>
    </message>
    <message>
        <source>copiar la lámina como imagen</source>
        <translation>copiar a folha como imagem</translation>
    </message>
    <message>
        <source>imprimir la lámina</source>
        <translation>imprimir a folha</translation>
    </message>
    <message>
        <source>salir</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Merlado: intersección de planos en el sistema diédrico&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Merlado: interseção de planos em geometria descritiva&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Elegir los planos.&lt;/b&gt; La fila de botones de la &lt;b&gt;derecha&lt;/b&gt; elige el &lt;b&gt;primer plano&lt;/b&gt; y la de la &lt;b&gt;izquierda&lt;/b&gt; el &lt;b&gt;segundo&lt;/b&gt;. Con un plano en cada fila se dibuja su lámina: la vista en el espacio, las trazas y proyecciones, y el nombre y la definición de la recta intersección. Un botón pulsado se suelta pulsándolo otra vez.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Escolher os planos.&lt;/b&gt; A fila de botões da &lt;b&gt;direita&lt;/b&gt; escolhe o &lt;b&gt;primeiro plano&lt;/b&gt; e a da &lt;b&gt;esquerda&lt;/b&gt; o &lt;b&gt;segundo&lt;/b&gt;. Com um plano em cada fila desenha-se a sua folha: a vista no espaço, os traços e as projeções, e o nome e a definição da reta de interseção. Um botão premido solta-se premindo-o outra vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El test.&lt;/b&gt; TEST pregunta qué recta dan dos planos elegidos al azar. La lámina se ve detrás de la lista, pero su recta no se nombra hasta contestar. Se contesta con un clic en una respuesta, con las cifras 1 a 9 (y 0 para la 10), o moviéndose con las flechas, Inicio y Fin y pulsando Intro o Espacio. Escape cierra la pregunta sin contarla. Tras contestar, una frase dice si la respuesta era correcta. Ctrl+R empieza una ronda nueva con aciertos y fallos a cero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O teste.&lt;/b&gt; TESTE pergunta que reta dão dois planos escolhidos ao acaso. A folha vê-se atrás da lista, mas a sua reta não é nomeada antes da resposta. Responde-se com um clique numa resposta, com os algarismos 1 a 9 (e 0 para a 10), ou andando com as setas, Home e End e premindo Enter ou Espaço. Escape fecha a pergunta sem a contar. Depois de responder, uma frase diz se a resposta estava certa. Ctrl+R começa uma nova ronda com acertos e erros a zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El teclado.&lt;/b&gt; Tab pasa de la fila derecha a la izquierda, a la lámina y a TEST (o a la lista de respuestas). Dentro de una fila, las flechas izquierda y derecha van de un botón a otro; Espacio o Intro lo pulsan.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O teclado.&lt;/b&gt; Tab passa da fila direita para a esquerda, para a folha e para TESTE (ou para a lista de respostas). Dentro de uma fila, as setas esquerda e direita vão de um botão a outro; Espaço ou Enter premem-no.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Guardar e imprimir.&lt;/b&gt; El menú de la lámina (botón derecho) guarda la lámina en PNG, SVG o PDF según el tipo elegido, la copia como imagen para pegarla en otro programa y la imprime, una lámina por página; al imprimir, el estilo para papel da fondo blanco y ahorra tinta. Mientras hay una pregunta abierta no se puede. El menú reúne también la ayuda, «Acerca de Merlado» y «Salir». Un cuaderno con las 36 láminas y hojas de test se escriben con la orden &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; lo explica todo).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Guardar e imprimir.&lt;/b&gt; O menu da folha (botão direito) guarda a folha em PNG, SVG ou PDF conforme o tipo escolhido, copia-a como imagem para a colar noutro programa e imprime-a, uma folha por página; ao imprimir, o estilo para papel dá fundo branco e poupa tinta. Enquanto há uma pergunta aberta não é possível. O menu reúne também a ajuda, «Acerca do Merlado» e «Sair». Um caderno com as 36 folhas e folhas de teste escrevem-se com o comando &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; explica tudo).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender cómo se cortan dos planos en el sistema diédrico: se eligen dos tipos de plano y se ve la lámina de su recta intersección.&lt;/p&gt;&lt;p&gt;Programa libre, bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender como se intersetam dois planos em geometria descritiva: escolhem-se dois tipos de plano e vê-se a folha da sua reta de interseção.&lt;/p&gt;&lt;p&gt;Programa livre, sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Correcto: %1</source>
        <translation>Certo: %1</translation>
    </message>
    <message>
        <source>Incorrecto: has elegido %1; era %2</source>
        <translation>Errado: escolheu %1; era %2</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Tamaño normal</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>ampliar o reducir la ventana (del 50 % al 300 %)</source>
        <translation>ampliar ou reduzir a janela (de 50 % a 300 %)</translation>
    </message>
    <message>
        <source>tamaño normal</source>
        <translation>tamanho normal</translation>
    </message>
    <message>
        <source>pantalla completa, para el proyector; otra vez, la ventana</source>
        <translation>ecrã inteiro, para o projetor; outra vez, a janela</translation>
    </message>
    <message>
        <source>Abatir el plano horizontal</source>
        <translation>Rebater o plano horizontal</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>cerrar la pregunta sin contarla; salir de la vista girada o del paso a paso</source>
        <translation>fechar a pergunta sem a contar; sair da vista rodada ou do passo a passo</translation>
    </message>
    <message>
        <source>→ / Espacio / Av Pág</source>
        <translation>→ / Espaço / Page Down</translation>
    </message>
    <message>
        <source>un paso más</source>
        <translation>um passo mais</translation>
    </message>
    <message>
        <source>← / Re Pág</source>
        <translation>← / Page Up</translation>
    </message>
    <message>
        <source>un paso menos</source>
        <translation>um passo menos</translation>
    </message>
    <message>
        <source>Inicio / Fin</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>el primer paso / la lámina entera</source>
        <translation>o primeiro passo / a folha inteira</translation>
    </message>
    <message>
        <source>Ctrl+flechas</source>
        <translation>Ctrl+setas</translation>
    </message>
    <message>
        <source>girar la vista en el espacio</source>
        <translation>rodar a vista no espaço</translation>
    </message>
    <message>
        <source>abatir el plano horizontal, o levantarlo</source>
        <translation>rebater o plano horizontal, ou levantá-lo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Paso a paso.&lt;/b&gt; Con la lámina seleccionada, la flecha derecha, Espacio o Avance de página (o la rueda del ratón sobre la lámina) la dibujan paso a paso desde el primero, los dos planos con sus trazas; encima se lee «Paso k de n» y lo que se dibuja. Fin muestra la lámina entera e Inicio vuelve al primer paso. Escape sale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Passo a passo.&lt;/b&gt; Com a folha selecionada, a seta direita, Espaço ou Page Down (ou a roda do rato sobre a folha) desenham-na passo a passo desde o primeiro, os dois planos com os seus traços; por cima lê-se «Passo k de n» e o que se desenha. End mostra a folha inteira e Home volta ao primeiro passo. Escape sai.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La vista en el espacio.&lt;/b&gt; Arrastrando con el ratón sobre la vista en el espacio se giran los planos; Ctrl con las flechas hace lo mismo. F, o «Abatir el plano horizontal» en el menú de la lámina, abate el plano horizontal sobre el vertical, y F otra vez lo levanta. Un doble clic o Escape devuelven el dibujo fijo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;A vista no espaço.&lt;/b&gt; Arrastando com o rato sobre a vista no espaço rodam-se os planos; Ctrl com as setas faz o mesmo. F, ou «Rebater o plano horizontal» no menu da folha, rebate o plano horizontal sobre o vertical, e F outra vez levanta-o. Um duplo clique ou Escape devolvem o desenho fixo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Paso de la construcción</source>
        <translation>Passo da construção</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <extracomment>%3 is the step&apos;s sentence; shown on the plate too, when the sentence is too long to stand on a line of its own under &quot;Paso %1 de %2&quot;</extracomment>
        <translation>Passo %1 de %2: %3</translation>
    </message>
    <message>
        <source>SISTEMA DIÉDRICO</source>
        <translation>GEOMETRIA DESCRITIVA</translation>
    </message>
    <message>
        <source>Intersección de planos: elige dos planos abajo</source>
        <translation>Interseção de planos: escolha dois planos abaixo</translation>
    </message>
    <message>
        <source>Resultado de la respuesta</source>
        <translation>Resultado da resposta</translation>
    </message>
    <message>
        <source>Recta intersección: %1</source>
        <translation>Reta de interseção: %1</translation>
    </message>
    <message>
        <source>Definición: %1</source>
        <translation>Definição: %1</translation>
    </message>
    <message>
        <source>Sin lámina: elige un plano en cada fila de botones.</source>
        <translation>Sem folha: escolha um plano em cada fila de botões.</translation>
    </message>
    <message>
        <source>Rótulo: %1</source>
        <translation>Legenda: %1</translation>
    </message>
    <message>
        <source>Primer plano: %1</source>
        <extracomment>%1 is the button&apos;s plane kind, as a sentence names it: &quot;oblicuo&quot;, &quot;frontal&quot;...</extracomment>
        <translation>Primeiro plano: %1</translation>
    </message>
    <message>
        <source>Segundo plano: %1</source>
        <translation>Segundo plano: %1</translation>
    </message>
    <message>
        <source>Primer plano (fila de la derecha): %1</source>
        <translation>Primeiro plano (fila da direita): %1</translation>
    </message>
    <message>
        <source>Segundo plano (fila de la izquierda): %1</source>
        <translation>Segundo plano (fila da esquerda): %1</translation>
    </message>
    <message>
        <source>Primer plano</source>
        <translation>Primeiro plano</translation>
    </message>
    <message>
        <source>Segundo plano</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Lámina</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Dibuja el fondo de la lámina</source>
        <translation>Desenha o fundo da folha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Pregunta qué recta dan dos planos elegidos al azar</source>
        <translation>Pergunta que reta dão dois planos escolhidos ao acaso</translation>
    </message>
    <message>
        <source>Respuestas del test</source>
        <translation>Respostas do teste</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Marco de los contadores</source>
        <translation>Quadro dos contadores</translation>
    </message>
    <message>
        <source>Pregunta del test</source>
        <translation>Pergunta do teste</translation>
    </message>
    <message>
        <source>ninguno</source>
        <extracomment>No plane chosen yet in a row of plane buttons</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Primer plano elegido: %1</source>
        <translation>Primeiro plano escolhido: %1</translation>
    </message>
    <message>
        <source>Segundo plano elegido: %1</source>
        <translation>Segundo plano escolhido: %1</translation>
    </message>
    <message>
        <source>Aciertos: %1</source>
        <translation>Acertos: %1</translation>
    </message>
    <message>
        <source>Fallos: %1</source>
        <translation>Erros: %1</translation>
    </message>
    <message>
        <source>ninguna</source>
        <extracomment>No line of intersection, or no definition of it, on show</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Lámina de la pregunta: %1</source>
        <translation>Folha da pergunta: %1</translation>
    </message>
    <message>
        <source>Abrir ejercicio…</source>
        <translation>Abrir exercício…</translation>
    </message>
    <message>
        <source>%1: la lámina no se puede dibujar</source>
        <translation>%1: a lâmina não se pode desenhar</translation>
    </message>
    <message>
        <source>Abrir ejercicio</source>
        <translation>Abrir exercício</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercícios de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Guardar ejercicio…</source>
        <translation>Guardar exercício…</translation>
    </message>
    <message>
        <source>abrir un ejercicio (.merlado)</source>
        <translation>abrir um exercício (.merlado)</translation>
    </message>
    <message>
        <source>guardar los dos planos como ejercicio</source>
        <translation>guardar os dois planos como exercício</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ejercicios.&lt;/b&gt; Un ejercicio es un fichero .merlado con dos planos cualesquiera y un título. «Abrir ejercicio…» en el menú de la lámina (Ctrl+O), soltar el fichero sobre la ventana o abrir Merlado con él lo dibujan, paso a paso como cualquier lámina; «Guardar ejercicio…» (Ctrl+Mayús+S) guarda los dos planos a la vista con el título que se le dé.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Exercícios.&lt;/b&gt; Um exercício é um ficheiro .merlado com dois planos quaisquer e um título. «Abrir exercício…» no menu da lâmina (Ctrl+O), largar o ficheiro sobre a janela ou abrir o Merlado com ele desenham-no, passo a passo como qualquer lâmina; «Guardar exercício…» (Ctrl+Shift+S) guarda os dois planos à vista com o título que se lhe der.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ctrl+Mayús+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
</context>
<context>
    <name>toolio</name>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: %1</source>
        <translation>não é possível criar um fio de execução: %1</translation>
    </message>
    <message>
        <source>es un dispositivo y no se escribe en él</source>
        <translation>é um dispositivo e não se escreve nele</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>el trabajo no ha empezado</source>
        <translation>o trabalho não começou</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opção desconhecida «%1»</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>falta o valor de %1</translation>
    </message>
    <message>
        <source>%1 no lleva valor</source>
        <translation>%1 não leva valor</translation>
    </message>
    <message>
        <source>%1 se ha dado más de una vez</source>
        <translation>%1 foi indicado mais de uma vez</translation>
    </message>
    <message>
        <source>la carpeta en la que estás ya no existe</source>
        <translation>a pasta em que está já não existe</translation>
    </message>
    <message>
        <source>la salida estándar</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>es un enlace a un fichero que no existe</source>
        <translation>é uma ligação para um ficheiro que não existe</translation>
    </message>
    <message>
        <source>la carpeta %1 no existe</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>el fichero tiene %1 nombres (enlaces duros) y sustituirlo los separaría; escribe en otro nombre o borra los demás</source>
        <translation>o ficheiro tem %1 nomes (ligações físicas) e substituí-lo iria separá-los; escreva com outro nome ou apague os restantes</translation>
    </message>
    <message>
        <source>ya existe y no es una carpeta</source>
        <translation>já existe e não é uma pasta</translation>
    </message>
    <message>
        <source>es una tubería con nombre (FIFO), no un fichero</source>
        <translation>é um canal com nome (FIFO), não um ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>é um socket, não um ficheiro</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos de las láminas y de la ventana saldrán como cuadros vacíos o en otra letra. Instala los paquetes %2 y vuelve a abrir Merlado.</source>
        <translation>aviso: não se encontram os tipos de letra %1: os textos das folhas e da janela vão aparecer como quadrados vazios ou noutro tipo de letra. Instale os pacotes %2 e volte a abrir o Merlado.</translation>
    </message>
</context>
</TS>
