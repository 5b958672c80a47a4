// El modo texto visto por quien lo usa: las fuentes de la carpeta, el árbol
// de categorías, el texto que se dibuja al escribir, la alineación y la
// información de la fuente.

#include "Entorno.hpp"

#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "figlet/frmFiglet.hpp"
#include "figlet/frmGaleriaFiglet.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size())
        qFatal("no se puede escribir %s", qPrintable(ruta));
}

// Una fuente de 2 filas en la que cada carácter es su letra repetida: las de
// ASCII, las siete alemanas y, con su etiqueta, la ñ.
QByteArray Fuente(const char* comentario, char marca)
{
    QByteArray f = QByteArray("flf2a$ 2 1 4 -1 1\r\n") + comentario + "\r\n";
    const auto glifo = [&](char g) { f += QByteArray(2, g) + marca + "\r\n" + QByteArray(2, g) + marca + marca + "\r\n"; };
    for (int c = 32; c < 127; ++c)
        glifo(c == ' ' ? '$' : char(c));
    for (const char* g = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"; *g; ++g)
        glifo(*g);
    f += "241  LATIN SMALL LETTER N WITH TILDE\r\n";
    glifo('\xF1');
    return f;
}

// El brillo de la barra a un décimo de cada extremo, en su columna central:
// lo oscuro es el asa, y así la ve quien mira.
std::pair<int, int> BrilloExtremos(QScrollBar* barra)
{
    const QImage img = barra->grab().toImage();
    const int x = img.width() / 2;
    const auto brillo = [&](int y) { return qGray(img.pixel(x, y)); };
    return {brillo(img.height() / 10), brillo(img.height() - 1 - img.height() / 10)};
}

} // namespace

class PruebaFrmFiglet : public QObject {
    Q_OBJECT

    QTemporaryDir datos_;

    static QString Arte(Entorno& e) { return Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(); }
    static void ModoTexto(Entorno& e) { e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(zentipo::Modo::Texto))); }

private slots:
    void initTestCase()
    {
        // Una carpeta de datos propia: la paleta del programa y "fonts" en
        // minúsculas, que también vale.
        QFile::copy(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/Paleta 3x2.txt"), datos_.filePath(QStringLiteral("Paleta 3x2.txt")));
        QDir(datos_.path()).mkdir(QStringLiteral("fonts"));
        Escribir(datos_.filePath(QStringLiteral("fonts/Beta.flf")), Fuente("la beta", '@'));
        Escribir(datos_.filePath(QStringLiteral("fonts/alfa.FLF")), Fuente("la alfa", '#'));
        Escribir(datos_.filePath(QStringLiteral("fonts/mala.flf")), "no es una fuente");
        // Una de TOIlet, que solo lee la disposición estándar: la "a" en UTF-8.
        QByteArray tlf = "tlf2a$ 1 1 4 0 1 0 64\nla zeta\n";
        for (int c = 32; c < 127 + 7; ++c)
            tlf += c == 'a' ? "\xe2\x96\x84\xe2\x96\x80@@\n" : "@@\n";
        Escribir(datos_.filePath(QStringLiteral("fonts/zeta.tlf")), tlf);
        Escribir(datos_.filePath(QStringLiteral("fonts/notas.txt")), "no cuenta");
        Escribir(datos_.filePath(QStringLiteral("fonts/CategoriesTree.txt")),
                 "# prueba\r\n[Letras]\r\n[Letras|Todas]\r\nBeta\r\nfalta\r\n");
    }

    void listaYArbol()
    {
        Entorno e(datos_.path());
        QVERIFY(e.Arrancado);
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        QStringList nombres;
        for (int i = 0; i < lista->count(); ++i)
            nombres << lista->item(i)->text();
        QCOMPARE(nombres, (QStringList{QStringLiteral("alfa.FLF"), QStringLiteral("Beta.flf"), QStringLiteral("mala.flf")}));
        QCOMPARE(Control<QLabel>(e, "lblMain(2)")->text(), QStringLiteral("Fuentes FigLet encontradas (3)"));
        auto* arbol = Control<QTreeWidget>(e, "tvwFigFonts");
        QCOMPARE(arbol->topLevelItemCount(), 1);
        QTreeWidgetItem* sub = arbol->topLevelItem(0)->child(0);
        QCOMPARE(sub->text(0), QStringLiteral("Todas"));
        QCOMPARE(sub->childCount(), 2);
        QCOMPARE(sub->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("Letras;Todas;Beta"));

        // Los botones de Toolbar3 cambian de vista.
        const auto botones = Control<QToolBar>(e, "Toolbar3")->actions();
        botones[1]->trigger();
        QVERIFY(lista->isHidden() && !arbol->isHidden());
        botones[0]->trigger();
        QVERIFY(!lista->isHidden() && arbol->isHidden());
    }

    void primeraEntradaYEscritura()
    {
        Entorno e(datos_.path());
        ModoTexto(e);
        QVERIFY(e.App->Estado().FigletIniciado);
        // "Zentipo" y su CR LF en una fuente de 2 filas: dos filas y dos vacías.
        QCOMPARE(Arte(e), QStringLiteral("ZZeennttiippoo\nZZeennttiippoo\n\n\n"));
        QCOMPARE(e.App->Figlet().Comentario, std::string("\r\nla alfa"));

        // Volver a entrar no recarga nada.
        e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(zentipo::Modo::EscalaGrises)));
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("otra"));
        ModoTexto(e);
        QCOMPARE(Arte(e), QStringLiteral("otra"));

        auto* texto = Control<QPlainTextEdit>(e, "txtFigText");
        texto->setPlainText(QStringLiteral("a b"));
        QCOMPARE(Arte(e), QStringLiteral("aa  bb\naa  bb\n"));
        texto->setPlainText(QString());
        QCOMPARE(Arte(e), QStringLiteral("\n\n"));
    }

    void letrasDeLatin1()
    {
        // Lo escrito en la ventana toma los alemanes y la ñ de la fuente, no
        // la línea de la etiqueta ni el glifo de al lado.
        Entorno e(datos_.path());
        ModoTexto(e);
        Control<QPlainTextEdit>(e, "txtFigText")->setPlainText(QStringLiteral("ñÄß"));
        QCOMPARE(Arte(e), QStringLiteral("ññÄÄßß\nññÄÄßß\n"));
    }

    void fuenteActualMarcada()
    {
        Entorno e(datos_.path());
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        auto* arbol = Control<QTreeWidget>(e, "tvwFigFonts");
        ModoTexto(e);
        // Al entrar, la primera fuente, la cargada, está señalada.
        QCOMPARE(lista->currentItem(), lista->item(0));
        QVERIFY(lista->item(0)->isSelected());
        QVERIFY(arbol->selectedItems().isEmpty()); // alfa no está en el árbol

        // Una fuente elegida en una vista queda señalada también en la otra.
        QTreeWidgetItem* beta = arbol->topLevelItem(0)->child(0)->child(0);
        emit lista->itemClicked(lista->item(1));
        QCOMPARE(lista->currentItem(), lista->item(1));
        QCOMPARE(arbol->currentItem(), beta);
        QVERIFY(beta->isSelected());
        QVERIFY(beta->parent()->isExpanded() && beta->parent()->parent()->isExpanded());

        // Una del árbol que no está en la carpeta no deja nada señalado en la lista.
        QTreeWidgetItem* falta = beta->parent()->child(1);
        arbol->setCurrentItem(falta);
        emit arbol->itemClicked(falta, 0);
        QCOMPARE(arbol->currentItem(), falta);
        QVERIFY(lista->selectedItems().isEmpty());

        emit arbol->itemClicked(beta, 0);
        QCOMPARE(lista->currentItem(), lista->item(1));
        QVERIFY(lista->item(1)->isSelected());
    }

    void barraDeLaListaDondeSeVe()
    {
        // Muchas fuentes: la lista no cabe y lleva barra.
        QTemporaryDir muchas;
        QFile::copy(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/Paleta 3x2.txt"), muchas.filePath(QStringLiteral("Paleta 3x2.txt")));
        QDir(muchas.path()).mkdir(QStringLiteral("Fonts"));
        constexpr int Total = 60;
        for (int i = 0; i < Total; ++i)
            Escribir(muchas.filePath(QStringLiteral("Fonts/f%1.flf").arg(i, 2, 10, QLatin1Char('0'))), Fuente("una", '@'));
        Entorno e(muchas.path());
        ModoTexto(e);
        QTest::qWait(0);
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        QScrollBar* barra = lista->verticalScrollBar();
        QVERIFY(barra->isVisible());
        const auto seVe = [&](int fila) { return lista->viewport()->rect().contains(lista->visualItemRect(lista->item(fila))); };

        // Arriba del todo, con el asa arriba.
        QVERIFY(seVe(0));
        QCOMPARE(barra->value(), barra->minimum());
        auto [arriba, abajo] = BrilloExtremos(barra);
        QVERIFY2(arriba < abajo, qPrintable(QStringLiteral("%1 %2").arg(arriba).arg(abajo)));

        // La última fuente elegida se ve, y el asa está abajo.
        emit lista->itemClicked(lista->item(Total - 1));
        QTest::qWait(0);
        QVERIFY(seVe(Total - 1));
        QCOMPARE(barra->value(), barra->maximum());
        std::tie(arriba, abajo) = BrilloExtremos(barra);
        QVERIFY2(abajo < arriba, qPrintable(QStringLiteral("%1 %2").arg(arriba).arg(abajo)));

        // Con el árbol en medio, la lista sigue donde está la fuente.
        const auto botones = Control<QToolBar>(e, "Toolbar3")->actions();
        botones[1]->trigger();
        botones[0]->trigger();
        QTest::qWait(0);
        QVERIFY(seVe(Total - 1));
    }

    void clicsQueCarganFuentes()
    {
        Entorno e(datos_.path());
        ModoTexto(e);
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        emit lista->itemClicked(lista->item(1));
        QCOMPARE(e.App->Figlet().Comentario, std::string("\r\nla beta"));
        auto* arbol = Control<QTreeWidget>(e, "tvwFigFonts");
        emit arbol->itemClicked(arbol->topLevelItem(0), 0); // una categoría no hace nada
        QVERIFY(e.Dialogos.Mensajes.empty());

        emit lista->itemClicked(lista->item(2));
        QCOMPARE(e.Dialogos.Mensajes.back().Texto, QStringLiteral("Error abriendo la fuente."));
        QCOMPARE(e.Dialogos.Mensajes.back().Estilo, 16);
        // Una fuente del árbol que no está en la carpeta.
        emit arbol->itemClicked(arbol->topLevelItem(0)->child(0)->child(1), 0);
        QVERIFY(e.Dialogos.Mensajes.back().Texto.startsWith(QStringLiteral("Error: Problemas abriendo la fuente ")));
        QVERIFY(e.Dialogos.Mensajes.back().Texto.endsWith(QStringLiteral("falta.flf")));
    }

    // La fuente señalada en la lista o en el árbol es la que se dibuja, se
    // llegue a ella con las flechas, con Fin o con el ratón; un clic carga
    // una sola vez (una fuente mala avisa una vez).
    void tecladoYRatonEligenLaFuente()
    {
        QTemporaryDir datos;
        QFile::copy(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/Paleta 3x2.txt"), datos.filePath(QStringLiteral("Paleta 3x2.txt")));
        QDir(datos.path()).mkdir(QStringLiteral("Fonts"));
        Escribir(datos.filePath(QStringLiteral("Fonts/a.flf")), Fuente("la a", '@'));
        Escribir(datos.filePath(QStringLiteral("Fonts/b.flf")), Fuente("la b", '@').replace("ZZ@", "ZZZ@"));
        Escribir(datos.filePath(QStringLiteral("Fonts/c.flf")), "no es una fuente");
        Escribir(datos.filePath(QStringLiteral("Fonts/categoriestree.txt")), "[Todas]\r\n[Todas|Aqui]\r\na\r\nb\r\n");
        Entorno e(datos.path());
        ModoTexto(e);
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        const QString conA = QStringLiteral("ZZeennttiippoo\nZZeennttiippoo\n\n\n");
        const QString conB = QStringLiteral("ZZZeennttiippoo\nZZZeennttiippoo\n\n\n");
        QCOMPARE(Arte(e), conA);

        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->currentRow(), 1);
        QCOMPARE(Arte(e), conB);
        QCOMPARE(e.App->Figlet().Comentario, std::string("\r\nla b"));
        QTest::keyClick(lista, Qt::Key_Up);
        QCOMPARE(Arte(e), conA);
        QTest::keyClick(lista, Qt::Key_End); // la mala: avisa, como con un clic
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QCOMPARE(e.Dialogos.Mensajes.back().Texto, QStringLiteral("Error abriendo la fuente."));

        // Con el ratón, una carga por clic, también la de la mala.
        const auto clic = [&](int fila) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
            QCoreApplication::processEvents();
        };
        clic(1);
        QCOMPARE(Arte(e), conB);
        clic(2);
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{2});
        clic(2); // otra vez en la señalada: se vuelve a leer
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{3});
        clic(0);
        QCOMPARE(Arte(e), conA);
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{3});

        // En el árbol, igual; una categoría no carga nada.
        Control<QToolBar>(e, "Toolbar3")->actions()[1]->trigger();
        auto* arbol = Control<QTreeWidget>(e, "tvwFigFonts");
        arbol->setFocus();
        arbol->setCurrentItem(arbol->topLevelItem(0));
        QCOMPARE(Arte(e), conA);
        arbol->expandAll();
        QTest::keyClick(arbol, Qt::Key_Down); // la subcategoría
        QTest::keyClick(arbol, Qt::Key_Down); // a
        QTest::keyClick(arbol, Qt::Key_Down); // b
        QCOMPARE(arbol->currentItem()->text(0), QStringLiteral("b"));
        QCOMPARE(Arte(e), conB);
        QCOMPARE(lista->currentRow(), 1); // y la lista la señala
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{3});
    }

    void alineacionEInformacion()
    {
        Entorno e(datos_.path());
        ModoTexto(e);
        auto* barra = Control<QToolBar>(e, "TBFIGAlinea");
        // Dos alineaciones, una junto a otra, y cada una dice qué alinea: la
        // etiqueta de los botones, pegada a ellos y en su fila.
        auto* texto = Control<QLabel>(e, "lblAlinearTexto");
        auto* arte = Control<QLabel>(e, "lblAlineacionEstandar");
        QCOMPARE(texto->text(), QStringLiteral("Alinear el texto escrito"));
        QCOMPARE(arte->text(), QStringLiteral("Ali&near el arte"));
        QCOMPARE(arte->buddy(), Control(e, "cboAlineacionEstandar"));
        QVERIFY(texto->isVisible() && arte->isVisible());
        QVERIFY(!texto->toolTip().isEmpty() && !Control(e, "cboAlineacionEstandar")->toolTip().isEmpty());
        const QRect botones(barra->mapTo(e.Ventana.get(), QPoint()), barra->size());
        const QRect etiqueta(texto->mapTo(e.Ventana.get(), QPoint()), texto->size());
        QVERIFY(etiqueta.right() < botones.left());
        QVERIFY(etiqueta.center().y() > botones.top() && etiqueta.center().y() < botones.bottom());
        // Los botones, con sus claves de ayuda de siempre y un dibujo cada uno.
        for (const char* clave : {"Izquierda", "Centrado", "Derecha"}) {
            QAction* a = barra->findChild<QAction*>(QString::fromUtf8(clave));
            QCOMPARE(a->toolTip(), QString::fromUtf8(clave));
            QVERIFY(!a->icon().isNull());
        }
        for (auto [clave, alineacion] : {std::pair{"Derecha", Qt::AlignRight}, std::pair{"Centrado", Qt::AlignHCenter},
                                         std::pair{"Izquierda", Qt::AlignLeft}}) {
            barra->findChild<QAction*>(QString::fromUtf8(clave))->trigger();
            for (const char* area : {"txtAscii", "txtFigText"})
                QCOMPARE(Control<QPlainTextEdit>(e, area)->document()->defaultTextOption().alignment(), alineacion);
        }
        // La información muestra la fuente cargada en cada momento.
        for (const char* comentario : {"la alfa", "la beta"}) {
            QTimer::singleShot(0, [&]() {
                auto* ventana = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(ventana);
                QCOMPARE(ventana->windowTitle(), QStringLiteral("Información sobre la fuente"));
                QCOMPARE(ventana->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))->toPlainText(),
                         QStringLiteral("\n") + QString::fromUtf8(comentario));
                ventana->close();
            });
            QTest::mouseClick(Control(e, "cmdInfoFIG"), Qt::LeftButton);
            auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
            emit lista->itemClicked(lista->item(1));
        }
    }

    void disposicionEstandar()
    {
        Entorno e(datos_.path());
        ModoTexto(e);
        auto* disposicion = Control<QComboBox>(e, "cboDisposicion");
        auto* ancho = Control<QSpinBox>(e, "spnAnchoLinea");
        auto* alinear = Control<QComboBox>(e, "cboAlineacionEstandar");
        auto* lista = Control<QListWidget>(e, "lsvFuentesFig");
        const auto vistas = [&]() {
            QStringList v;
            for (int i = 0; i < lista->count(); ++i)
                v << lista->item(i)->text();
            return v;
        };
        // Con la clásica, lo de siempre: ni la .tlf ni el ancho.
        QCOMPARE(disposicion->currentText(), QStringLiteral("Clásica (ancho completo)"));
        QVERIFY(!ancho->isEnabled() && !alinear->isEnabled());
        QCOMPARE(vistas(), (QStringList{QStringLiteral("alfa.FLF"), QStringLiteral("Beta.flf"), QStringLiteral("mala.flf")}));

        // La estándar: la última línea vacía no sale, y la .tlf está en la lista.
        disposicion->setCurrentIndex(3); // Fusionada
        QVERIFY(ancho->isEnabled() && alinear->isEnabled());
        QCOMPARE(Arte(e), QStringLiteral("ZZeennttiippoo\nZZeennttiippoo\n"));
        QCOMPARE(vistas(), (QStringList{QStringLiteral("alfa.FLF"), QStringLiteral("Beta.flf"), QStringLiteral("mala.flf"),
                                        QStringLiteral("zeta.tlf")}));
        QCOMPARE(Control<QLabel>(e, "lblMain(2)")->text(), QStringLiteral("Fuentes FigLet encontradas (4)"));

        // El ancho corta y la alineación rellena, al momento.
        Control<QPlainTextEdit>(e, "txtFigText")->setPlainText(QStringLiteral("ab ab"));
        ancho->setValue(8);
        QCOMPARE(Arte(e), QStringLiteral("aabb\naabb\naabb\naabb\n"));
        alinear->setCurrentIndex(3); // Derecha
        QCOMPARE(Arte(e), QStringLiteral("   aabb\n   aabb\n   aabb\n   aabb\n"));
        // La alineación de la barra se queda para la clásica.
        Control<QToolBar>(e, "TBFIGAlinea")->findChild<QAction*>(QStringLiteral("Centrado"))->trigger();
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->document()->defaultTextOption().alignment(), Qt::AlignLeft);

        // Una .tlf con sus caracteres de varios bytes; una fuente mala lo dice.
        const auto item = [&](const char* nombre) { return lista->findItems(QString::fromUtf8(nombre), Qt::MatchExactly).value(0); };
        emit lista->itemClicked(item("zeta.tlf"));
        QCOMPARE(Arte(e), QStringLiteral("   ▄▀▄▀\n"));
        QVERIFY(e.App->Figlet().Comentario.find("la alfa") != std::string::npos); // la clásica no se toca
        emit lista->itemClicked(item("mala.flf"));
        QVERIFY(e.Dialogos.Mensajes.back().Texto.startsWith(QStringLiteral("La fuente ")));
        QVERIFY(Arte(e).isEmpty());

        // Vuelta a la clásica con una .tlf elegida: la clásica de antes.
        emit lista->itemClicked(item("zeta.tlf"));
        disposicion->setCurrentIndex(0);
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
        QVERIFY(!item("zeta.tlf"));
        QCOMPARE(Arte(e), QStringLiteral("aabb  aabb\naabb  aabb\n"));
    }

    void galeria()
    {
        Entorno e(datos_.path());
        ModoTexto(e);
        QTest::mouseClick(Control<QPushButton>(e, "cmdGaleriaFIG"), Qt::LeftButton);
        auto* panel = e.Ventana->findChild<frmFiglet*>();
        frmGaleriaFiglet* g = panel->Galeria();
        QVERIFY(g && g->isVisible());
        QTRY_VERIFY(!g->Dibujando());
        const QStringList todas{QStringLiteral("alfa.FLF"), QStringLiteral("Beta.flf"), QStringLiteral("mala.flf"),
                                QStringLiteral("zeta.tlf")};
        QCOMPARE(g->Visibles(), todas);
        QCOMPARE(g->Arte(QStringLiteral("Beta.flf")), QStringLiteral("ZZeennttiippoo\nZZeennttiippoo"));
        QVERIFY(g->Arte(QStringLiteral("mala.flf")).startsWith(QStringLiteral("(no se puede usar")));

        // Lo que se escribe en el panel se dibuja también en la galería.
        Control<QPlainTextEdit>(e, "txtFigText")->setPlainText(QStringLiteral("a"));
        QTRY_VERIFY(!g->Dibujando());
        QCOMPARE(g->Arte(QStringLiteral("zeta.tlf")), QStringLiteral("▄▀"));

        // Filtrar por el nombre, sin mirar mayúsculas.
        auto* filtro = g->findChild<QLineEdit*>(QStringLiteral("txtFiltro"));
        filtro->setText(QStringLiteral("ZET"));
        QCOMPARE(g->Visibles(), QStringList{QStringLiteral("zeta.tlf")});
        filtro->clear();
        QCOMPARE(g->Visibles(), todas);

        // Un clic elige la fuente y la disposición de la galería en el panel.
        g->findChild<QComboBox*>(QStringLiteral("cboDisposicionGaleria"))->setCurrentIndex(1); // Ajustada
        QTRY_VERIFY(!g->Dibujando());
        emit g->FuenteElegida(QDir(panel->CarpetaDeFuentes()).filePath(QStringLiteral("zeta.tlf")), 1);
        QCOMPARE(Control<QComboBox>(e, "cboDisposicion")->currentText(), QStringLiteral("Ajustada"));
        QCOMPARE(Arte(e), QStringLiteral("▄▀\n"));
        QCOMPARE(Control<QListWidget>(e, "lsvFuentesFig")->currentItem()->text(), QStringLiteral("zeta.tlf"));
        g->close();
        QTRY_VERIFY(!panel->Galeria());
    }

    void sinFuentesNoSeCargaNada()
    {
        QTemporaryDir vacia;
        QFile::copy(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/Paleta 3x2.txt"), vacia.filePath(QStringLiteral("Paleta 3x2.txt")));
        Entorno e(vacia.path());
        QVERIFY(e.Arrancado);
        QCOMPARE(Control<QLabel>(e, "lblMain(2)")->text(), QStringLiteral("Fuentes FigLet encontradas (0)"));
        ModoTexto(e);
        QVERIFY(e.App->Estado().FigletIniciado);
        QVERIFY(e.Dialogos.Mensajes.empty());
    }
};

QTEST_MAIN(PruebaFrmFiglet)
#include "tst_frmFiglet.moc"
