<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>Caption</name>
    <message>
        <source>Son paralelos</source>
        <translation>Son paralelos</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Frontal</source>
        <translation>Intersección de
Horizontal con
Frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal y
Plano de Perfil</source>
        <translation>Intersección de
Horizontal e
Plano de Perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
p.q.pasa por l.t.</source>
        <translation>Intersección de
Horizontal con
p.q.pasa pola l.t.</translation>
    </message>
    <message>
        <source>Son Paralelos</source>
        <translation>Son Paralelos</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Horizontal y
Proy. Horizontal</source>
        <translation>Intersección de
Prox. Horizontal e
Prox. Horizontal</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Proy. Horizontal</source>
        <translation>Intersección de
Horizontal con
Prox. Horizontal</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con
Proy. Horizontal</source>
        <translation>Intersección de
Frontal con
Prox. Horizontal</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy. Horizontal
y Plano de Perfil</source>
        <translation>Intersección de
Prox. Horizontal
e Plano de Perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Horizontal y
p.q.pasa por l.t.</source>
        <translation>Intersección de
Prox. Horizontal e
p.q.pasa pola l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Oblicuo</source>
        <translation>Intersección de
Plano Oblicuo
con Oblicuo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Paralelo a l.t.</source>
        <translation>Intersección de
Plano Oblicuo con
Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de 
Plano Oblicuo con
Proy. Vertical</source>
        <translation>Intersección de
Plano Oblicuo con
Prox. Vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Proy. Horizontal</source>
        <translation>Intersección de
Plano Oblicuo con
Prox. Horizontal</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Plano Oblicuo</source>
        <translation>Intersección de
Horizontal con
Plano Oblicuo</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Frontal</source>
        <translation>Intersección de
Plano Oblicuo
con Frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Plano de Perfil</source>
        <translation>Intersección de
Plano Oblicuo con
Plano de Perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p. que pasa por 
l.t. con oblicuo</source>
        <translation>Intersección de
p. que pasa pola
l.t. con oblicuo</translation>
    </message>
    <message>
        <source>Interseccion de 
Paralelo a l.t.con
Paralelo a l.t.</source>
        <translation>Intersección de
Paralelo á l.t. con
Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Paralelo a l.t.</source>
        <translation>Intersección de
Prox. Vertical con
Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy. Horizontal
y Paralelo a l.t.</source>
        <translation>Intersección de
Prox. Horizontal
e Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Intersección de
Horizontal con 
Paralelo a L.T.</source>
        <translation>Intersección de
Horizontal con
Paralelo á L.T.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Paralelo a l.t.</source>
        <translation>Intersección de
Plano Frontal con
Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano de Perfil
y Paralelo a l.t.</source>
        <translation>Intersección de
Plano de Perfil
e Paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
y paralelo a l.t.</source>
        <translation>Intersección de
p.q.pasa pola l.t.
e paralelo á l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Plano de Perfil</source>
        <translation>Intersección de
Plano Frontal con
Plano de Perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con plano
que pasa por l.t.</source>
        <translation>Intersección de
Frontal con plano
que pasa pola l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.de perfil con p.
que pasa por l.t.</source>
        <translation>Intersección de
p.de perfil con p.
que pasa pola l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t y
p.q.pasa por l.t.</source>
        <translation>Intersección de
dous planos que
pasan pola l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Proy.Vertical</source>
        <translation>Intersección de
Prox. Vertical con
Prox. Vertical</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Proy. Horizontal</source>
        <translation>Intersección de
Prox. Vertical con
Prox. Horizontal</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Proy. Vertical</source>
        <translation>Intersección de
Horizontal con
Prox. Vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Proy. Vertical</source>
        <translation>Intersección de
Plano Frontal con
Prox. Vertical</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Plano de Perfil</source>
        <translation>Intersección de
Prox. Vertical con
Plano de Perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
con proy.Vertical</source>
        <translation>Intersección de
p.q.pasa pola l.t.
con prox. Vertical</translation>
    </message>
    <message>
        <source>Intersección de
%1
con %2</source>
        <translation>Intersección de
%1
con %2</translation>
    </message>
    <message>
        <source>plano oblicuo</source>
        <translation>plano oblicuo</translation>
    </message>
    <message>
        <source>p. paralelo a l.t.</source>
        <translation>p. paralelo á l.t.</translation>
    </message>
    <message>
        <source>p. proy. vertical</source>
        <translation>p. proxec. vertical</translation>
    </message>
    <message>
        <source>p. proy. horizontal</source>
        <translation>p. proxec. horizontal</translation>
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
        <translation>p. que contén a l.t.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>OBLICUO</source>
        <translation>OBLICUO</translation>
    </message>
    <message>
        <source>PARALELO A L.T.</source>
        <translation>PARALELO Á L.T.</translation>
    </message>
    <message>
        <source>PROY. VERTICAL</source>
        <translation>PROX. VERTICAL</translation>
    </message>
    <message>
        <source>PROY. HORIZONTAL</source>
        <translation>PROX. HORIZONTAL</translation>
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
        <translation>QUE CONTÉN A L.T.</translation>
    </message>
    <message>
        <source>oblicuo</source>
        <translation>oblicuo</translation>
    </message>
    <message>
        <source>paralelo a la línea de tierra</source>
        <translation>paralelo á liña de terra</translation>
    </message>
    <message>
        <source>proyectante vertical</source>
        <translation>proxectante vertical</translation>
    </message>
    <message>
        <source>proyectante horizontal</source>
        <translation>proxectante horizontal</translation>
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
        <translation>que contén a liña de terra</translation>
    </message>
    <message>
        <source>OBLICUA</source>
        <translation>OBLICUA</translation>
    </message>
    <message>
        <source>PARALELA A L.T.</source>
        <translation>PARALELA Á L.T.</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>DE PUNTA</source>
        <translation>DE PUNTA</translation>
    </message>
    <message>
        <source>RECTA QUE CORTA A L.T.</source>
        <translation>RECTA QUE CORTA A L.T.</translation>
    </message>
    <message>
        <source>LINEA DE TIERRA</source>
        <translation>LIÑA DE TERRA</translation>
    </message>
    <message>
        <source>NO HAY INTERSECCION</source>
        <translation>NON HAI INTERSECCIÓN</translation>
    </message>
    <message>
        <source>Oblicua</source>
        <translation>Oblicua</translation>
    </message>
    <message>
        <source>Obl al H, Obl. al V</source>
        <translation>Obl. ao H, Obl. ao V</translation>
    </message>
    <message>
        <source>Paralela a L.T.</source>
        <translation>Paralela á L.T.</translation>
    </message>
    <message>
        <source>Par. al H, V y L.T.</source>
        <translation>Par. ao H, V e L.T.</translation>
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
        <translation>De Punta</translation>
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
        <translation>Obl. ao H e V, Perp. á L.T.</translation>
    </message>
    <message>
        <source>Que corta a L.T.</source>
        <translation>Que corta a L.T.</translation>
    </message>
    <message>
        <source>Obl. al H y V</source>
        <translation>Obl. ao H e V</translation>
    </message>
    <message>
        <source>¡No hay intersección!</source>
        <translation>Non hai intersección!</translation>
    </message>
    <message>
        <source>Son paralelos</source>
        <translation>Son paralelos</translation>
    </message>
    <message>
        <source>Obl. al H, Obl. al V</source>
        <translation>Obl. ao H, Obl. ao V</translation>
    </message>
    <message>
        <source>Línea de Tierra</source>
        <translation>Liña de Terra</translation>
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
        <translation>QUE INTERSECCIÓN DÁ UN PLANO %1 CON OUTRO %2?</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Intersección de planos</source>
        <translation>Intersección de dous planos</translation>
    </message>
    <message>
        <source>Sistema diédrico: cómo se cortan dos planos y qué recta dan</source>
        <translation>Sistema diédrico: como se cortan dous planos e que recta dan</translation>
    </message>
    <message>
        <source>diédrico;dibujo técnico;planos;intersección;geometría descriptiva;</source>
        <translation>diédrico;debuxo técnico;planos;intersección;xeometría descritiva;</translation>
    </message>
    <message>
        <source>Intersección de planos en el sistema diédrico</source>
        <translation>Intersección de planos no sistema diédrico</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Escribe «merlado-export --help» para ver el uso.</source>
        <translation>Escribe «merlado-export --help» para ver o uso.</translation>
    </message>
    <message>
        <source>«%1» no admite %2</source>
        <translation>«%1» non admite %2</translation>
    </message>
    <message>
        <source>aviso: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>estilo desconocido «%1»: usa screen o print</source>
        <translation>estilo descoñecido «%1»: usa screen ou print</translation>
    </message>
    <message>
        <source>«%1» tiene la extensión .%2, pero se escribe en %3: cambia el nombre o da --format</source>
        <translation>«%1» ten a extensión .%2, pero escríbese en %3: cambia o nome ou dá --format</translation>
    </message>
    <message>
        <source>falta --output</source>
        <translation>falta --output</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina: dos cifras del 1 al 8, una por plano (11 a 88), o «all»</source>
        <translation>«%1» non é un código de lámina: dúas cifras do 1 ao 8, unha por plano (11 a 88), ou «all»</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa png, svg o pdf</source>
        <translation>formato descoñecido «%1»: usa png, svg ou pdf</translation>
    </message>
    <message>
        <source>«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf</source>
        <translation>«%1» non remata en .png, .svg nin .pdf: falta --format png|svg|pdf</translation>
    </message>
    <message>
        <source>con «all», --output es una carpeta, no la salida estándar</source>
        <translation>con «all», --output é un cartafol, non a saída estándar</translation>
    </message>
    <message>
        <source>«%1» no vale como escala: un número entero de 1 a %2</source>
        <translation>«%1» non vale como escala: un número enteiro de 1 a %2</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG: SVG y PDF ya son nítidos a cualquier tamaño</source>
        <translation>--scale só vale para PNG: SVG e PDF xa son nítidos a calquera tamaño</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina %1</source>
        <translation>non se puido debuxar a lámina %1</translation>
    </message>
    <message>
        <source>%1 láminas en %2</source>
        <translation>%1 láminas en %2</translation>
    </message>
    <message>
        <source>%1 solo se escribe en PDF, no en «%2»</source>
        <translation>%1 só se escribe en PDF, non en «%2»</translation>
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
        <translation>Caderno de %1 láminas: %2</translation>
    </message>
    <message>
        <source>la hoja de test</source>
        <translation>a folla de test</translation>
    </message>
    <message>
        <source>«%1» no vale como número de preguntas: de 1 a %2</source>
        <translation>«%1» non vale como número de preguntas: de 1 a %2</translation>
    </message>
    <message>
        <source>«%1» no vale como semilla: un número entero de 0 a 4294967295</source>
        <translation>«%1» non vale como semente: un número enteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>Hoja de test de %1 preguntas, semilla %2: %3</source>
        <translation>Folla de test de %1 preguntas, semente %2: %3</translation>
    </message>
    <message>
        <source>--%1 no puede quedar vacío</source>
        <translation>--%1 non pode quedar baleiro</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos no saldrían legibles</source>
        <translation>aviso: non se atopan as fontes %1: os textos non sairían lexibles</translation>
    </message>
    <message>
        <source>no se escribe nada; instala las fuentes o da --allow-missing-fonts</source>
        <translation>non se escribe nada; instala as fontes ou dá --allow-missing-fonts</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa pdf, png o svg</source>
        <translation>formato descoñecido «%1»: usa pdf, png ou svg</translation>
    </message>
    <message>
        <source>con --format %1, --output es una carpeta, no la salida estándar</source>
        <translation>con --format %1, --output é un cartafol, non a saída estándar</translation>
    </message>
    <message>
        <source>%1 pasos de %2 láminas</source>
        <translation>%1 pasos de %2 láminas</translation>
    </message>
    <message>
        <source>%1, %2 pasos</source>
        <translation>%1, %2 pasos</translation>
    </message>
    <message>
        <source>no se pudieron dibujar los pasos</source>
        <translation>non se puideron debuxar os pasos</translation>
    </message>
    <message>
        <source>no se pudo dibujar el paso %1 de la lámina %2</source>
        <translation>non se puido debuxar o paso %1 da lámina %2</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas con sus pasos: %2</source>
        <translation>Caderno de %1 láminas cos seus pasos: %2</translation>
    </message>
    <message>
        <source>falta la orden: plate, steps, booklet, quiz o model</source>
        <translation>falta a orde: plate, steps, booklet, quiz ou model</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: plate, steps, booklet, quiz o model</source>
        <translation>orde descoñecida «%1»: plate, steps, booklet, quiz ou model</translation>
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
        <translation>uso:
  merlado-export plate CÓDIGO|all|FICHEIRO.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export steps CÓDIGO|all|FICHEIRO.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export booklet --output FICHEIRO.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FICHEIRO.pdf
  merlado-export model CÓDIGO|all|FICHEIRO.merlado [--output FICHEIRO.json]
  merlado-export --help | --version

plate     Unha lámina, ou as 36 con «all», tal como a mostra o programa: PNG cos
          mesmos píxeles (625 x 425), ou SVG e PDF vectoriais, nítidos a calquera tamaño.
          CÓDIGO son dúas cifras, unha por plano: 1 oblicuo, 2 paralelo á liña de
          terra, 3 proxectante vertical, 4 proxectante horizontal, 5 horizontal,
          6 frontal, 7 de perfil, 8 que contén a liña de terra (11 a 88).
          Cun código, RUTA é o ficheiro (o formato dedúcese da súa extensión se
          falta --format); con «all», RUTA é un cartafol que recibe lamina11.png,
          lamina12.png, ... (créase se non existe; png se falta --format).
steps     A construción dunha lámina paso a paso, para o proxector: un PDF cunha
          páxina apaisada 16:9 por paso (o título da lámina arriba, a lámina nese
          paso e debaixo «Paso k de n» e o que se debuxa). Con «all», as 36 láminas
          nun só PDF, na orde dos seus códigos. Con --format png ou svg, RUTA é un
          cartafol (créase se non existe) que recibe lamina22-paso01.png, ...
booklet   O caderno de referencia en PDF (A4): unha lámina por páxina cos dous
          planos, o rótulo, o nome e a definición da recta e a súa resposta.
          Con --steps, tras cada lámina van os seus pasos, seis por páxina.
quiz      Unha folla de test en PDF con N preguntas ao chou (1 a 64, 10 se non se indica),
          as dez respostas para marcar e as solucións na última páxina.
          Con --seed S (0 a 4294967295) sae sempre a mesma folla; sen ela a
          semente tómase do reloxo e escríbese na folla e na saída.
model     O modelo de construción dunha lámina en JSON (esquema 2): os seus planos,
          os seus elementos e os seus pasos; con «all», un array cos de todas as
          láminas. Sen --output escríbese na saída estándar.

FICHEIRO.merlado  Unha lámina de dous planos calquera, en JSON (véxase «man
          merlado-export»). Éo un argumento que non é «all» nin só cifras e que
          remata en .merlado, leva «/» ou existe. Sen --output, plate escribe
          NOME.png (ou coa extensión de --format) e steps NOME-pasos.pdf ou
          NOME-paso01.png, ..., no cartafol actual, con NOME o do ficheiro sen a súa
          extensión. Un ficheiro que non é unha lámina válida remata co estado 2 sen
          escribir nada.

--style print  debuxa as láminas para papel: fondo branco, os planos de proxección
          como contornos claros, trazas escuras, a recta i en negro e as cores dos
          planos como tintas claras; aforra tinta. «screen» (por omisión) é o aspecto
          do programa.
--scale N  (só PNG) a lámina ou o paso N veces maior (1 a 8), debuxado a ese
          tamaño e non ampliado: para diapositivas.
--output -  escribe o ficheiro na saída estándar. Un nome cuxa extensión non é a
          do formato rexéitase, agás que se dea --format.
--allow-missing-fonts  escribe aínda que falten as fontes dos textos.
--language CÓDIGO  o idioma das láminas, as follas e as mensaxes: es, ca, gl, pt ou
          en (se non se dá, o do sistema). «model» escribe sempre en castelán.

A paleta pruebas.pal búscase como a busca o programa: no cartafol actual, logo en
~/.config/merlado e logo no que se instalou co programa (share/merlado).
</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina (FICHERO.merlado)</source>
        <translation>«%1» non é un código de lámina (11 a 88), nin «all», nin un ficheiro de lámina (FICHEIRO.merlado)</translation>
    </message>
    <message>
        <source>falta el código de la lámina (11 a 88), «all» o un fichero de lámina</source>
        <translation>falta o código da lámina (11 a 88), «all» ou un ficheiro de lámina</translation>
    </message>
    <message>
        <source>sobra «%1»: se exporta un código, «all» o un fichero de lámina</source>
        <translation>sobra «%1»: expórtase un código, «all» ou un ficheiro de lámina</translation>
    </message>
    <message>
        <source>aviso: %1: la lámina no se lee bien: %2</source>
        <translation>aviso: %1: a lámina non se le ben: %2</translation>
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
        <translation>Non se atopa a paleta %1; buscouse en %2.</translation>
    </message>
    <message>
        <source>La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes).</source>
        <translation>A paleta «%1» está incompleta: ten menos de 16 cores (48 bytes).</translation>
    </message>
    <message>
        <source>«%1» es una carpeta, no un fichero de paleta.</source>
        <translation>«%1» é un cartafol, non un ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es una tubería con nombre (FIFO), no un fichero de paleta.</source>
        <translation>«%1» é unha canalización con nome (FIFO), non un ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un socket, no un fichero de paleta.</source>
        <translation>«%1» é un socket, non un ficheiro de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un dispositivo, no un fichero de paleta.</source>
        <translation>«%1» é un dispositivo, non un ficheiro de paleta.</translation>
    </message>
    <message>
        <source>No tienes permiso para leer la paleta «%1».</source>
        <translation>Non tes permiso para ler a paleta «%1».</translation>
    </message>
    <message>
        <source>«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a ningún fichero.</source>
        <translation>«%1» é unha ligazón simbólica que volve sobre si mesma e non leva a ningún ficheiro.</translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal.</source>
        <translation>«%1» non é un ficheiro normal.</translation>
    </message>
    <message>
        <source>No se puede leer la paleta «%1»: %2.</source>
        <translation>Non se pode ler a paleta «%1»: %2.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores leídos y los de por omisión para el resto.</source>
        <translation>Merlado continúa coas cores lidas e coas de por omisión para o resto.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores por omisión.</source>
        <translation>Merlado continúa coas cores por omisión.</translation>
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
        <translation>o punto de %1 na liña de terra</translation>
    </message>
    <message>
        <source>el ángulo de la traza vertical de %1</source>
        <translation>o ángulo da traza vertical de %1</translation>
    </message>
    <message>
        <source>el ángulo de la traza horizontal de %1</source>
        <translation>o ángulo da traza horizontal de %1</translation>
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
        <translation>o ángulo de %1 co plano horizontal</translation>
    </message>
    <message>
        <source>el punto A de %1</source>
        <translation>o punto A de %1</translation>
    </message>
    <message>
        <source>la ecuación de %1</source>
        <translation>a ecuación de %1</translation>
    </message>
    <message>
        <source>un plano %1 no lleva %2</source>
        <translation>un plano %1 non leva %2</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 non é un número finito</translation>
    </message>
    <message>
        <source>%1 está fuera del intervalo de -%2 a %2</source>
        <translation>%1 está fóra do intervalo de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no puede ser 0</source>
        <translation>%1 non pode ser 0</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados</source>
        <translation>%1 debe estar entre 0 e 180 graos</translation>
    </message>
    <message>
        <source>%1 debe ser de 90 grados en un plano %2</source>
        <translation>%1 debe ser de 90 graos nun plano %2</translation>
    </message>
    <message>
        <source>%1 es de 90 grados: %2 sería un plano %3, no %4</source>
        <translation>%1 é de 90 graos: %2 sería un plano %3, non %4</translation>
    </message>
    <message>
        <source>%1 se da por su ángulo con el plano horizontal o por un punto, no por ambos</source>
        <translation>%1 dáse polo seu ángulo co plano horizontal ou por un punto, non por ambos</translation>
    </message>
    <message>
        <source>falta el ángulo de %1 con el plano horizontal o un punto suyo</source>
        <translation>falta o ángulo de %1 co plano horizontal ou un punto seu</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados, y no ser de 90</source>
        <translation>%1 debe estar entre 0 e 180 graos, e non ser de 90</translation>
    </message>
    <message>
        <source>%1 no puede tener cota ni alejamiento 0</source>
        <translation>%1 non pode ter cota nin afastamento 0</translation>
    </message>
    <message>
        <source>%1 deja el plano a menos de 0,005 grados de un plano de proyección</source>
        <translation>%1 deixa o plano a menos de 0,005 graos dun plano de proxección</translation>
    </message>
    <message>
        <source>%1 no tiene un tipo de plano válido</source>
        <translation>%1 non ten un tipo de plano válido</translation>
    </message>
    <message>
        <source>%1 se da por su ecuación o por sus valores, no por ambos</source>
        <translation>%1 dáse pola súa ecuación ou polos seus valores, non por ambos</translation>
    </message>
    <message>
        <source>%1 tiene un coeficiente que no es un número finito</source>
        <translation>%1 ten un coeficiente que non é un número finito</translation>
    </message>
    <message>
        <source>%1 no es la de un plano: a, b y c son 0</source>
        <translation>%1 non é a dun plano: a, b e c son 0</translation>
    </message>
    <message>
        <source>%1 da un plano fuera del intervalo de -%2 a %2</source>
        <translation>%1 dá un plano fóra do intervalo de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no es la de un plano %2 sino la de uno %3</source>
        <translation>%1 non é a dun plano %2 senón a dun plano %3</translation>
    </message>
    <message>
        <source>según su ecuación, %1</source>
        <translation>segundo a súa ecuación, %1</translation>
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
        <translation>un obxecto sen pechar</translation>
    </message>
    <message>
        <source>falta «:» tras un nombre</source>
        <translation>falta «:» tras un nome</translation>
    </message>
    <message>
        <source>una lista sin cerrar</source>
        <translation>unha lista sen pechar</translation>
    </message>
    <message>
        <source>falta una coma entre dos valores</source>
        <translation>falta unha coma entre dous valores</translation>
    </message>
    <message>
        <source>un valor que no es JSON</source>
        <translation>un valor que non é JSON</translation>
    </message>
    <message>
        <source>el texto se acaba en mitad de un número</source>
        <translation>o texto remata no medio dun número</translation>
    </message>
    <message>
        <source>un número que no es válido o que no cabe en un número de coma flotante</source>
        <translation>un número que non é válido ou que non cabe nun número de coma flotante</translation>
    </message>
    <message>
        <source>una secuencia de escape que no es válida</source>
        <translation>unha secuencia de escape que non é válida</translation>
    </message>
    <message>
        <source>texto que no es UTF-8</source>
        <translation>texto que non é UTF-8</translation>
    </message>
    <message>
        <source>un texto sin cerrar</source>
        <translation>un texto sen pechar</translation>
    </message>
    <message>
        <source>falta un objeto tras una coma</source>
        <translation>falta un obxecto tras unha coma</translation>
    </message>
    <message>
        <source>demasiados niveles anidados</source>
        <translation>demasiados niveis aniñados</translation>
    </message>
    <message>
        <source>un documento demasiado grande</source>
        <translation>un documento demasiado grande</translation>
    </message>
    <message>
        <source>algo más tras el final del objeto</source>
        <translation>algo máis tras o final do obxecto</translation>
    </message>
    <message>
        <source>falta el plano %1</source>
        <translation>falta o plano %1</translation>
    </message>
    <message>
        <source>el plano %1 debe ser un objeto con su «tipo» y sus valores</source>
        <translation>o plano %1 debe ser un obxecto co seu «tipo» e os seus valores</translation>
    </message>
    <message>
        <source>el plano %1 lleva «%2», que no es ningún valor de un plano</source>
        <translation>o plano %1 leva «%2», que non é ningún valor dun plano</translation>
    </message>
    <message>
        <source>falta el «tipo» del plano %1</source>
        <translation>falta o «tipo» do plano %1</translation>
    </message>
    <message>
        <source>el «tipo» del plano %1 no es ninguno de estos: %2</source>
        <translation>o «tipo» do plano %1 non é ningún destes: %2</translation>
    </message>
    <message>
        <source>«%1» del plano %2 no es un número</source>
        <translation>«%1» do plano %2 non é un número</translation>
    </message>
    <message>
        <source>«%1» del plano %2 debe ser una lista de %3 números</source>
        <translation>«%1» do plano %2 debe ser unha lista de %3 números</translation>
    </message>
    <message>
        <source>es una carpeta, no un fichero</source>
        <translation>é un cartafol, non un ficheiro</translation>
    </message>
    <message>
        <source>es una tubería (FIFO), no un fichero</source>
        <translation>é unha canalización (FIFO), non un ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>é un socket, non un ficheiro</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero</source>
        <translation>é un dispositivo, non un ficheiro</translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>non é un ficheiro normal</translation>
    </message>
    <message>
        <source>ocupa más de 1 MiB, y una lámina ocupa mucho menos</source>
        <translation>ocupa máis de 1 MiB, e unha lámina ocupa moito menos</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>está baleiro</translation>
    </message>
    <message>
        <source>no es JSON válido: %1, cerca de la línea %2, columna %3</source>
        <translation>non é JSON válido: %1, preto da liña %2, columna %3</translation>
    </message>
    <message>
        <source>no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»</source>
        <translation>non é unha lámina: debe ser un obxecto JSON con «merlado», «P» e «Q»</translation>
    </message>
    <message>
        <source>no es una lámina: le falta «merlado», la versión del formato</source>
        <translation>non é unha lámina: fáltalle «merlado», a versión do formato</translation>
    </message>
    <message>
        <source>«merlado» debe ser la versión del formato, un número</source>
        <translation>«merlado» debe ser a versión do formato, un número</translation>
    </message>
    <message>
        <source>es de la versión %1 del formato de láminas, y este programa lee la %2</source>
        <translation>é da versión %1 do formato de láminas, e este programa le a %2</translation>
    </message>
    <message>
        <source>lleva «%1», que no es nada de una lámina</source>
        <translation>leva «%1», que non é nada dunha lámina</translation>
    </message>
    <message>
        <source>«titulo» debe ser un texto</source>
        <translation>«titulo» debe ser un texto</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>non existe</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>non hai permiso para lelo</translation>
    </message>
    <message>
        <source>no existe: parte de su ruta no es una carpeta</source>
        <translation>non existe: parte da súa ruta non é un cartafol</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>non se pode abrir: %1</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>non se pode ler: %1</translation>
    </message>
</context>
<context>
    <name>PlateOutput</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imaxe PNG (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>Debuxo vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina</source>
        <translation>non se puido debuxar a lámina</translation>
    </message>
    <message>
        <source>Guardar lámina</source>
        <translation>Gardar a lámina</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2.</source>
        <translation>Non se puido gardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Imprimir lámina</source>
        <translation>Imprimir a lámina</translation>
    </message>
    <message>
        <source>Lámina</source>
        <extracomment>The print dialog&apos;s tab that holds the plate&apos;s own options</extracomment>
        <translation>Lámina</translation>
    </message>
    <message>
        <source>Estilo para papel (fondo blanco, ahorra tinta)</source>
        <translation>Estilo para papel (fondo branco, aforra tinta)</translation>
    </message>
    <message>
        <source>No se pudo imprimir la lámina.</source>
        <translation>Non se puido imprimir a lámina.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>«%1» xa existe. Queres substituílo?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en «%1»: %2.</source>
        <translation>Non se puido imprimir en «%1»: %2.</translation>
    </message>
    <message>
        <source>los planos no son válidos</source>
        <translation>os planos non son válidos</translation>
    </message>
    <message>
        <source>Guardar ejercicio</source>
        <translation>Gardar exercicio</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercicios de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Título del ejercicio (puede quedar vacío):</source>
        <translation>Título do exercicio (pode quedar baleiro):</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>(merlado --help explica las opciones)</source>
        <translation>(merlado --help explica as opcións)</translation>
    </message>
    <message>
        <source>necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el escritorio (o revisa DISPLAY)</source>
        <translation>necesita unha pantalla gráfica e non puido abrir ningunha; arráncao no escritorio (ou revisa DISPLAY)</translation>
    </message>
    <message>
        <source>la ventana no ha llegado a dibujarse en %1 segundos: el sistema no le da los hilos que necesita (puede que haya un límite de procesos, ulimit -u). Se cierra.</source>
        <translation>a xanela non chegou a debuxarse en %1 segundos: o sistema non lle dá os fíos que necesita (pode que haxa un límite de procesos, ulimit -u). Péchase.</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: el sistema no da ninguno para dibujar la ventana</source>
        <translation>non se pode crear un fío: o sistema non dá ningún para debuxar a xanela</translation>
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
        <translation>uso: merlado [--language CÓDIGO] [FICHEIRO.merlado] | --help | --version

Merlado: intersección de planos no sistema diédrico. A fila de botóns da dereita
escolle o primeiro plano e a da esquerda o segundo; TEST abre unha pregunta. F1 dá
a axuda dentro do programa.

  -h, --help          esta axuda
  --version           a versión do programa
  --language CÓDIGO   o idioma: es, ca, gl, pt ou en (se non, o do sistema)
  FICHEIRO.merlado    abre ese exercicio (dous planos) en vez da lámina baleira
  -platform NOME      a plataforma gráfica de Qt (xcb, wayland, offscreen...)
  -session SESIÓN     a sesión que restaura o xestor de sesións

A paleta pruebas.pal búscase no cartafol actual, logo en ~/.config/merlado e logo
no que se instalou co programa (share/merlado).
</translation>
    </message>
    <message>
        <source>no se esperaba «%1»: el programa abre un solo ejercicio</source>
        <translation>non se agardaba «%1»: o programa abre un só exercicio</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Recta intersección: %1. %2</source>
        <translation>Recta intersección: %1. %2</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos, las 36 láminas</source>
        <translation>Merlado: intersección de planos, as 36 láminas</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO · Intersección de planos</source>
        <translation>MERLADO · SISTEMA DIÉDRICO · Intersección de planos</translation>
    </message>
    <message>
        <source>Lámina %1</source>
        <translation>Lámina %1</translation>
    </message>
    <message>
        <source>Rótulo de la lámina</source>
        <translation>Rótulo da lámina</translation>
    </message>
    <message>
        <source>Recta intersección</source>
        <translation>Recta intersección</translation>
    </message>
    <message>
        <source>Definición</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Respuesta del test</source>
        <translation>Resposta do test</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Páxina %1 de %2</translation>
    </message>
    <message>
        <source>Merlado: test de intersección de planos</source>
        <translation>Merlado: test de intersección de planos</translation>
    </message>
    <message>
        <source>Merlado · test de intersección de planos · semilla %1</source>
        <translation>Merlado · test de intersección de planos · semente %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Páxina %1</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO</source>
        <translation>MERLADO · SISTEMA DIÉDRICO</translation>
    </message>
    <message>
        <source>Test: intersección de planos</source>
        <translation>Test: intersección de planos</translation>
    </message>
    <message>
        <source>Nombre: ______________________________   Curso: ________   Fecha: ____________</source>
        <translation>Nome: ______________________________   Curso: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Marca con una cruz la casilla de la respuesta correcta en cada pregunta.</source>
        <translation>Marca cunha cruz a caixa da resposta correcta en cada pregunta.</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Solucións</translation>
    </message>
    <message>
        <source>Semilla %1 · %2 preguntas</source>
        <translation>Semente %1 · %2 preguntas</translation>
    </message>
    <message>
        <source>Pregunta %1:</source>
        <translation>Pregunta %1:</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>%1: paso a paso</source>
        <translation>%1: paso a paso</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos paso a paso</source>
        <translation>Merlado: intersección de planos paso a paso</translation>
    </message>
    <message>
        <source>Diapositiva 16:9</source>
        <translation>Diapositiva 16:9</translation>
    </message>
    <message>
        <source>%1 · paso a paso</source>
        <translation>%1 · paso a paso</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Planos P y Q que contienen la línea de tierra, por %1 y por %2; trazas %3</source>
        <translation>Planos P e Q que conteñen a liña de terra, por %1 e por %2; trazas %3</translation>
    </message>
    <message>
        <source>Plano P %1, por %2, y plano Q %3; trazas %4</source>
        <translation>Plano P %1, por %2, e plano Q %3; trazas %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2, por %3; trazas %4</source>
        <translation>Plano P %1 e plano Q %2, por %3; trazas %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2; trazas %3</source>
        <translation>Plano P %1 e plano Q %2; trazas %3</translation>
    </message>
    <message>
        <source>Trazas %1 y punto %2: los planos P y Q son paralelos y no se cortan</source>
        <translation>Trazas %1 e punto %2: os planos P e Q son paralelos e non se cortan</translation>
    </message>
    <message>
        <source>Trazas %1: los planos P y Q son paralelos y no se cortan</source>
        <translation>Trazas %1: os planos P e Q son paralelos e non se cortan</translation>
    </message>
    <message>
        <source>Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>As trazas de P e de Q cortan a liña de terra en v`=v=h=h`, punto de corte de i con ela</translation>
    </message>
    <message>
        <source>%1 contiene la línea de tierra y las trazas de %2 la cortan en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>%1 contén a liña de terra e as trazas de %2 córtana en v`=v=h=h`, punto de corte de i con ela</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2</source>
        <translation>Proxeccións de i: i` une v`=v=h=h` con %1 e i une ese punto con %2</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une %1 con %2 e i une %3 con %4</source>
        <translation>Proxeccións de i: i` une %1 con %2 e i une %3 con %4</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` pasa por %1 e i pasa por %2</source>
        <translation>Proxeccións de i: i` pasa por %1 e i pasa por %2</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i por %2: las dos coinciden con la línea de tierra</source>
        <translation>i` pasa por %1 e i por %2: as dúas coinciden coa liña de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i pasa por %2, las dos paralelas a la línea de tierra</source>
        <translation>i` pasa por %1 e i pasa por %2, as dúas paralelas á liña de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1, perpendicular a la línea de tierra; i se reduce al punto %2</source>
        <translation>i` pasa por %1, perpendicular á liña de terra; i redúcese ao punto %2</translation>
    </message>
    <message>
        <source>i pasa por %1, perpendicular a la línea de tierra; i` se reduce al punto %2</source>
        <translation>i pasa por %1, perpendicular á liña de terra; i` redúcese ao punto %2</translation>
    </message>
    <message>
        <source>i` e i pasan por %1, perpendiculares a la línea de tierra: i es de perfil</source>
        <translation>i` e i pasan por %1, perpendiculares á liña de terra: i é de perfil</translation>
    </message>
    <message>
        <source>i` pasa por %1, paralela a la línea de tierra; i pasa por %2, paralela a la traza horizontal %3</source>
        <translation>i` pasa por %1, paralela á liña de terra; i pasa por %2, paralela á traza horizontal %3</translation>
    </message>
    <message>
        <source>i pasa por %1, paralela a la línea de tierra; i` pasa por %2, paralela a la traza vertical %3</source>
        <translation>i pasa por %1, paralela á liña de terra; i` pasa por %2, paralela á traza vertical %3</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2: corta a P y a Q en dos rectas horizontales, %3 y %4</source>
        <translation>Plano auxiliar horizontal %1, de traza %2: corta P e Q en dúas rectas horizontais, %3 e %4</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2: corta a P y a Q en dos rectas frontales, %3 y %4</source>
        <translation>Plano auxiliar frontal %1, de traza %2: corta P e Q en dúas rectas frontais, %3 e %4</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección vertical %4 está en la traza %5</source>
        <translation>%1 e %2 córtanse en %3, un punto de i; a súa proxección vertical %4 está na traza %5</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección horizontal %4 está en la traza %5</source>
        <translation>%1 e %2 córtanse en %3, un punto de i; a súa proxección horizontal %4 está na traza %5</translation>
    </message>
    <message>
        <source>Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, que dan %1 y %2</source>
        <translation>Vista de perfil de i: os arcos levan os afastamentos dos seus puntos, que dan %1 e %2</translation>
    </message>
    <message>
        <source>Vista de perfil de i: un arco lleva el alejamiento de su punto %1</source>
        <translation>Vista de perfil de i: un arco leva o afastamento do seu punto %1</translation>
    </message>
    <message>
        <source>Vista de perfil: dos arcos llevan los alejamientos de las trazas %1 y %2 a la línea de tierra</source>
        <translation>Vista de perfil: dous arcos levan os afastamentos das trazas %1 e %2 á liña de terra</translation>
    </message>
    <message>
        <source>Vista de perfil: un arco lleva el alejamiento de la traza %1 a la línea de tierra</source>
        <translation>Vista de perfil: un arco leva o afastamento da traza %1 á liña de terra</translation>
    </message>
    <message>
        <source>Trazas de perfil %1 y %2, con las cotas y los alejamientos de las trazas de cada plano</source>
        <translation>Trazas de perfil %1 e %2, coas cotas e os afastamentos das trazas de cada plano</translation>
    </message>
    <message>
        <source>Traza de perfil %1; %2 es el propio plano de perfil y contiene a i</source>
        <translation>Traza de perfil %1; %2 é o propio plano de perfil e contén a i</translation>
    </message>
    <message>
        <source>La proyección de perfil i`` une %1 con %2</source>
        <translation>A proxección de perfil i`` une %1 con %2</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en c``, proyección de perfil de un punto c de i</source>
        <translation>As trazas de perfil córtanse en c``, proxección de perfil dun punto c de i</translation>
    </message>
    <message>
        <source>La recta i está en el plano de perfil de la vista: su proyección de perfil es i``</source>
        <translation>A recta i está no plano de perfil da vista: a súa proxección de perfil é i``</translation>
    </message>
    <message>
        <source>Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal v, en la línea de tierra</source>
        <translation>As trazas verticais P` e Q` córtanse en v`, traza vertical de i; a súa proxección horizontal v, na liña de terra</translation>
    </message>
    <message>
        <source>Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical h`, en la línea de tierra</source>
        <translation>As trazas horizontais P e Q córtanse en h, traza horizontal de i; a súa proxección vertical h`, na liña de terra</translation>
    </message>
    <message>
        <source>Un arco devuelve el alejamiento de %1 a la proyección horizontal %2; %3 queda a la cota de %1</source>
        <translation>Un arco devolve o afastamento de %1 á proxección horizontal %2; %3 queda á cota de %1</translation>
    </message>
    <message>
        <source>Trazas %1: P y Q son el mismo plano y no se cortan en una recta</source>
        <translation>Trazas %1: P e Q son o mesmo plano e non se cortan nunha recta</translation>
    </message>
    <message>
        <source>%1 no tiene alejamiento ni cota: %2 y %3 quedan en la línea de tierra</source>
        <translation>%1 non ten afastamento nin cota: %2 e %3 quedan na liña de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la propia línea de tierra</source>
        <translation>As trazas de perfil córtanse en i``, un punto da liña de terra: i é a propia liña de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra</source>
        <translation>As trazas de perfil córtanse en i``, que é un punto: i é paralela á liña de terra</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Plano auxiliar horizontal %1, de traza %2 por %3: corta %4 en %5, paralela á liña de terra por %6, e %7 en %8</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Plano auxiliar frontal %1, de traza %2 por %3: corta %4 en %5, paralela á liña de terra por %6, e %7 en %8</translation>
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
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Merlado · dibujo técnico</source>
        <translation>Merlado · debuxo técnico</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos en el sistema diédrico. Programa libre para la enseñanza del dibujo técnico.</source>
        <translation>Merlado: intersección de planos no sistema diédrico. Programa libre para o ensino do debuxo técnico.</translation>
    </message>
    <message>
        <source>MERLADO</source>
        <translation>MERLADO</translation>
    </message>
    <message>
        <source>fondo</source>
        <translation>fondo</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Guardar lámina…</source>
        <translation>Gardar a lámina…</translation>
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
        <translation>Axuda</translation>
    </message>
    <message>
        <source>Acerca de Merlado</source>
        <translation>Acerca de Merlado</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Nueva ronda: aciertos y fallos a cero</source>
        <translation>Nova rolda: acertos e fallos a cero</translation>
    </message>
    <message>
        <source>Ayuda de Merlado</source>
        <translation>Axuda de Merlado</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>esta axuda</translation>
    </message>
    <message>
        <source>ronda nueva</source>
        <translation>rolda nova</translation>
    </message>
    <message>
        <source>guardar la lámina (PNG, SVG o PDF)</source>
        <translation>gardar a lámina (PNG, SVG ou PDF)</translation>
    </message>
    <message>
        <source>copiar la lámina como imagen</source>
        <translation>copiar a lámina como imaxe</translation>
    </message>
    <message>
        <source>imprimir la lámina</source>
        <translation>imprimir a lámina</translation>
    </message>
    <message>
        <source>salir</source>
        <translation>saír</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Merlado: intersección de planos en el sistema diédrico&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Merlado: intersección de planos no sistema diédrico&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Elegir los planos.&lt;/b&gt; La fila de botones de la &lt;b&gt;derecha&lt;/b&gt; elige el &lt;b&gt;primer plano&lt;/b&gt; y la de la &lt;b&gt;izquierda&lt;/b&gt; el &lt;b&gt;segundo&lt;/b&gt;. Con un plano en cada fila se dibuja su lámina: la vista en el espacio, las trazas y proyecciones, y el nombre y la definición de la recta intersección. Un botón pulsado se suelta pulsándolo otra vez.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Escoller os planos.&lt;/b&gt; A fila de botóns da &lt;b&gt;dereita&lt;/b&gt; escolle o &lt;b&gt;primeiro plano&lt;/b&gt; e a da &lt;b&gt;esquerda&lt;/b&gt; o &lt;b&gt;segundo&lt;/b&gt;. Cun plano en cada fila debúxase a súa lámina: a vista no espazo, as trazas e proxeccións, e o nome e a definición da recta intersección. Un botón premido sóltase premíndoo outra vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El test.&lt;/b&gt; TEST pregunta qué recta dan dos planos elegidos al azar. La lámina se ve detrás de la lista, pero su recta no se nombra hasta contestar. Se contesta con un clic en una respuesta, con las cifras 1 a 9 (y 0 para la 10), o moviéndose con las flechas, Inicio y Fin y pulsando Intro o Espacio. Escape cierra la pregunta sin contarla. Tras contestar, una frase dice si la respuesta era correcta. Ctrl+R empieza una ronda nueva con aciertos y fallos a cero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O test.&lt;/b&gt; TEST pregunta que recta dan dous planos escollidos ao chou. A lámina vese detrás da lista, pero a súa recta non se nomea ata responder. Respóndese cun clic nunha resposta, coas cifras 1 a 9 (e 0 para a 10), ou movéndose coas frechas, Inicio e Fin e premendo Intro ou Espazo. Escape pecha a pregunta sen contala. Tras responder, unha frase di se a resposta era correcta. Ctrl+R comeza unha rolda nova con acertos e fallos a cero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El teclado.&lt;/b&gt; Tab pasa de la fila derecha a la izquierda, a la lámina y a TEST (o a la lista de respuestas). Dentro de una fila, las flechas izquierda y derecha van de un botón a otro; Espacio o Intro lo pulsan.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O teclado.&lt;/b&gt; Tab pasa da fila dereita á esquerda, á lámina e a TEST (ou á lista de respostas). Dentro dunha fila, as frechas esquerda e dereita van dun botón a outro; Espazo ou Intro prémeno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Guardar e imprimir.&lt;/b&gt; El menú de la lámina (botón derecho) guarda la lámina en PNG, SVG o PDF según el tipo elegido, la copia como imagen para pegarla en otro programa y la imprime, una lámina por página; al imprimir, el estilo para papel da fondo blanco y ahorra tinta. Mientras hay una pregunta abierta no se puede. El menú reúne también la ayuda, «Acerca de Merlado» y «Salir». Un cuaderno con las 36 láminas y hojas de test se escriben con la orden &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; lo explica todo).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gardar e imprimir.&lt;/b&gt; O menú da lámina (botón dereito) garda a lámina en PNG, SVG ou PDF segundo o tipo escollido, cópiaa como imaxe para pegala noutro programa e imprímea, unha lámina por páxina; ao imprimir, o estilo para papel dá fondo branco e aforra tinta. Mentres hai unha pregunta aberta non se pode. O menú reúne tamén a axuda, «Acerca de Merlado» e «Saír». Un caderno coas 36 láminas e follas de test escríbense coa orde &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; explícao todo).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender cómo se cortan dos planos en el sistema diédrico: se eligen dos tipos de plano y se ve la lámina de su recta intersección.&lt;/p&gt;&lt;p&gt;Programa libre, bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender como se cortan dous planos no sistema diédrico: escóllense dous tipos de plano e vese a lámina da súa recta intersección.&lt;/p&gt;&lt;p&gt;Programa libre, baixo a Licenza Pública Xeral de GNU, versión 3 ou posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Correcto: %1</source>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>Incorrecto: has elegido %1; era %2</source>
        <translation>Incorrecto: escolliches %1; era %2</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Tamaño normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>ampliar o reducir la ventana (del 50 % al 300 %)</source>
        <translation>ampliar ou reducir a xanela (do 50 % ao 300 %)</translation>
    </message>
    <message>
        <source>tamaño normal</source>
        <translation>tamaño normal</translation>
    </message>
    <message>
        <source>pantalla completa, para el proyector; otra vez, la ventana</source>
        <translation>pantalla completa, para o proxector; outra vez, a xanela</translation>
    </message>
    <message>
        <source>Abatir el plano horizontal</source>
        <translation>Abater o plano horizontal</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>cerrar la pregunta sin contarla; salir de la vista girada o del paso a paso</source>
        <translation>pechar a pregunta sen contala; saír da vista xirada ou do paso a paso</translation>
    </message>
    <message>
        <source>→ / Espacio / Av Pág</source>
        <translation>→ / Espazo / Av Páx</translation>
    </message>
    <message>
        <source>un paso más</source>
        <translation>un paso máis</translation>
    </message>
    <message>
        <source>← / Re Pág</source>
        <translation>← / Re Páx</translation>
    </message>
    <message>
        <source>un paso menos</source>
        <translation>un paso menos</translation>
    </message>
    <message>
        <source>Inicio / Fin</source>
        <translation>Inicio / Fin</translation>
    </message>
    <message>
        <source>el primer paso / la lámina entera</source>
        <translation>o primeiro paso / a lámina enteira</translation>
    </message>
    <message>
        <source>Ctrl+flechas</source>
        <translation>Ctrl+frechas</translation>
    </message>
    <message>
        <source>girar la vista en el espacio</source>
        <translation>xirar a vista no espazo</translation>
    </message>
    <message>
        <source>abatir el plano horizontal, o levantarlo</source>
        <translation>abater o plano horizontal, ou levantalo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Paso a paso.&lt;/b&gt; Con la lámina seleccionada, la flecha derecha, Espacio o Avance de página (o la rueda del ratón sobre la lámina) la dibujan paso a paso desde el primero, los dos planos con sus trazas; encima se lee «Paso k de n» y lo que se dibuja. Fin muestra la lámina entera e Inicio vuelve al primer paso. Escape sale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Paso a paso.&lt;/b&gt; Coa lámina seleccionada, a frecha dereita, Espazo ou Avance de páxina (ou a roda do rato sobre a lámina) debúxana paso a paso desde o primeiro, os dous planos coas súas trazas; enriba lese «Paso k de n» e o que se debuxa. Fin mostra a lámina enteira e Inicio volve ao primeiro paso. Escape sae.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La vista en el espacio.&lt;/b&gt; Arrastrando con el ratón sobre la vista en el espacio se giran los planos; Ctrl con las flechas hace lo mismo. F, o «Abatir el plano horizontal» en el menú de la lámina, abate el plano horizontal sobre el vertical, y F otra vez lo levanta. Un doble clic o Escape devuelven el dibujo fijo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;A vista no espazo.&lt;/b&gt; Arrastrando co rato sobre a vista no espazo xíranse os planos; Ctrl coas frechas fai o mesmo. F, ou «Abater o plano horizontal» no menú da lámina, abate o plano horizontal sobre o vertical, e F outra vez levántao. Un dobre clic ou Escape devolven o debuxo fixo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Paso de la construcción</source>
        <translation>Paso da construción</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <extracomment>%3 is the step&apos;s sentence; shown on the plate too, when the sentence is too long to stand on a line of its own under &quot;Paso %1 de %2&quot;</extracomment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>SISTEMA DIÉDRICO</source>
        <translation>SISTEMA DIÉDRICO</translation>
    </message>
    <message>
        <source>Intersección de planos: elige dos planos abajo</source>
        <translation>Intersección de planos: escolle dous planos abaixo</translation>
    </message>
    <message>
        <source>Resultado de la respuesta</source>
        <translation>Resultado da resposta</translation>
    </message>
    <message>
        <source>Recta intersección: %1</source>
        <translation>Recta intersección: %1</translation>
    </message>
    <message>
        <source>Definición: %1</source>
        <translation>Definición: %1</translation>
    </message>
    <message>
        <source>Sin lámina: elige un plano en cada fila de botones.</source>
        <translation>Sen lámina: escolle un plano en cada fila de botóns.</translation>
    </message>
    <message>
        <source>Rótulo: %1</source>
        <translation>Rótulo: %1</translation>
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
        <translation>Primeiro plano (fila da dereita): %1</translation>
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
        <translation>Lámina</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Dibuja el fondo de la lámina</source>
        <translation>Debuxa o fondo da lámina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pregunta qué recta dan dos planos elegidos al azar</source>
        <translation>Pregunta que recta dan dous planos escollidos ao chou</translation>
    </message>
    <message>
        <source>Respuestas del test</source>
        <translation>Respostas do test</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Marco de los contadores</source>
        <translation>Marco dos contadores</translation>
    </message>
    <message>
        <source>Pregunta del test</source>
        <translation>Pregunta do test</translation>
    </message>
    <message>
        <source>ninguno</source>
        <extracomment>No plane chosen yet in a row of plane buttons</extracomment>
        <translation>ningún</translation>
    </message>
    <message>
        <source>Primer plano elegido: %1</source>
        <translation>Primeiro plano escollido: %1</translation>
    </message>
    <message>
        <source>Segundo plano elegido: %1</source>
        <translation>Segundo plano escollido: %1</translation>
    </message>
    <message>
        <source>Aciertos: %1</source>
        <translation>Acertos: %1</translation>
    </message>
    <message>
        <source>Fallos: %1</source>
        <translation>Fallos: %1</translation>
    </message>
    <message>
        <source>ninguna</source>
        <extracomment>No line of intersection, or no definition of it, on show</extracomment>
        <translation>ningunha</translation>
    </message>
    <message>
        <source>Lámina de la pregunta: %1</source>
        <translation>Lámina da pregunta: %1</translation>
    </message>
    <message>
        <source>Abrir ejercicio…</source>
        <translation>Abrir exercicio…</translation>
    </message>
    <message>
        <source>%1: la lámina no se puede dibujar</source>
        <translation>%1: a lámina non se pode debuxar</translation>
    </message>
    <message>
        <source>Abrir ejercicio</source>
        <translation>Abrir exercicio</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercicios de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Guardar ejercicio…</source>
        <translation>Gardar exercicio…</translation>
    </message>
    <message>
        <source>abrir un ejercicio (.merlado)</source>
        <translation>abrir un exercicio (.merlado)</translation>
    </message>
    <message>
        <source>guardar los dos planos como ejercicio</source>
        <translation>gardar os dous planos como exercicio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ejercicios.&lt;/b&gt; Un ejercicio es un fichero .merlado con dos planos cualesquiera y un título. «Abrir ejercicio…» en el menú de la lámina (Ctrl+O), soltar el fichero sobre la ventana o abrir Merlado con él lo dibujan, paso a paso como cualquier lámina; «Guardar ejercicio…» (Ctrl+Mayús+S) guarda los dos planos a la vista con el título que se le dé.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Exercicios.&lt;/b&gt; Un exercicio é un ficheiro .merlado con dous planos calquera e un título. «Abrir exercicio…» no menú da lámina (Ctrl+O), soltar o ficheiro sobre a xanela ou abrir Merlado con el debúxano, paso a paso coma calquera lámina; «Gardar exercicio…» (Ctrl+Maiús+S) garda os dous planos á vista co título que se lle dea.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ctrl+Mayús+S</source>
        <translation>Ctrl+Maiús+S</translation>
    </message>
</context>
<context>
    <name>toolio</name>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>non se pode escribir %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: %1</source>
        <translation>non se pode crear un fío: %1</translation>
    </message>
    <message>
        <source>es un dispositivo y no se escribe en él</source>
        <translation>é un dispositivo e non se escribe nel</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>non se pode crear o cartafol %1: %2</translation>
    </message>
    <message>
        <source>el trabajo no ha empezado</source>
        <translation>o traballo non comezou</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>non se pode escribir na saída estándar: %1</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opción descoñecida «%1»</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>falta o valor de %1</translation>
    </message>
    <message>
        <source>%1 no lleva valor</source>
        <translation>%1 non leva valor</translation>
    </message>
    <message>
        <source>%1 se ha dado más de una vez</source>
        <translation>%1 deuse máis dunha vez</translation>
    </message>
    <message>
        <source>la carpeta en la que estás ya no existe</source>
        <translation>o cartafol no que estás xa non existe</translation>
    </message>
    <message>
        <source>la salida estándar</source>
        <translation>a saída estándar</translation>
    </message>
    <message>
        <source>es un enlace a un fichero que no existe</source>
        <translation>é unha ligazón a un ficheiro que non existe</translation>
    </message>
    <message>
        <source>la carpeta %1 no existe</source>
        <translation>o cartafol %1 non existe</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é un cartafol</translation>
    </message>
    <message>
        <source>el fichero tiene %1 nombres (enlaces duros) y sustituirlo los separaría; escribe en otro nombre o borra los demás</source>
        <translation>o ficheiro ten %1 nomes (ligazóns duras) e substituílo separaríaos; escribe noutro nome ou borra os demais</translation>
    </message>
    <message>
        <source>ya existe y no es una carpeta</source>
        <translation>xa existe e non é un cartafol</translation>
    </message>
    <message>
        <source>es una tubería con nombre (FIFO), no un fichero</source>
        <translation>é unha canalización con nome (FIFO), non un ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>é un socket, non un ficheiro</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos de las láminas y de la ventana saldrán como cuadros vacíos o en otra letra. Instala los paquetes %2 y vuelve a abrir Merlado.</source>
        <translation>aviso: non se atopan as fontes %1: os textos das láminas e da xanela sairán como cadros baleiros ou noutra letra. Instala os paquetes %2 e volve abrir Merlado.</translation>
    </message>
</context>
</TS>
