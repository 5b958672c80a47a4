#pragma once

class QCoreApplication;

namespace zentipo {

// La interfaz es en español sea cual sea el idioma del sistema: también los
// botones y diálogos que pone Qt ("Sí", "Cancelar", el diálogo de archivos).
void InstalarTraducciones(QCoreApplication& app);

} // namespace zentipo
