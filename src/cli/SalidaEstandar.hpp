#pragma once
// Todo lo que las órdenes escriben en la salida estándar pasa por aquí.
// Quien lee puede cerrar la tubería antes de tiempo («| head -1»): eso no es
// un fallo del trabajo sino que ya nadie escucha. Con SIGPIPE ignorada (para
// que lo de paso se borre al salir por el camino normal) la escritura falla
// con EPIPE; queda anotado, los mensajes se callan, y al final el proceso
// acaba por SIGPIPE, como cualquier herramienta de Unix. Los demás fallos (un
// disco lleno, la salida cerrada) siguen siendo fallos, con su mensaje.

#include <string_view>

namespace zentipo::cli {

// Los bytes en la salida estándar; con "vaciar", también lo que quedara en su
// búfer. false si algo no llegó (ahora o antes: el error del flujo no se
// borra solo), con errno del fallo.
[[nodiscard]] bool EscribirEstandar(std::string_view bytes, bool vaciar = true);

// Si quien leía la salida estándar ya la cerró.
bool SalidaEstandarCerrada();

} // namespace zentipo::cli
