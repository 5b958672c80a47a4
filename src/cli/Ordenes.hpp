#pragma once
// Lo que ejecuta cada orden de la tabla de Subcomandos.cpp: recibe los
// argumentos que siguen a su nombre y devuelve el código de salida.

#include <QStringList>

namespace zentipo::cli {

int EjecutarAscii(const QStringList& argumentos);
int EjecutarDensidades(const QStringList& argumentos);
int EjecutarEstadisticas(const QStringList& argumentos);
int EjecutarFiglet(const QStringList& argumentos);
int EjecutarWeb(const QStringList& argumentos);
int EjecutarDividir(const QStringList& argumentos);
int EjecutarAnim(const QStringList& argumentos);
int EjecutarFiltro(const QStringList& argumentos);
int EjecutarVer(const QStringList& argumentos);

} // namespace zentipo::cli
