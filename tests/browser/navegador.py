"""Lo que comparten las pruebas en Chromium sin pantalla: los argumentos
(el programa y los datos de prueba), la cuenta de fallos, la llamada a
zentipo y la del navegador."""
import os
import shutil
import subprocess
import sys
import tempfile

ZENTIPO, DATOS = sys.argv[1], sys.argv[2]
NAVEGADOR = shutil.which("chromium") or shutil.which("chromium-browser")
fallos = []


def fallo(mensaje):
    fallos.append(mensaje)
    print("FALLO:", mensaje)


def zentipo(*args):
    r = subprocess.run([ZENTIPO, *args], capture_output=True)
    if r.returncode != 0:
        raise SystemExit("zentipo %s falló: %s" % (" ".join(args), r.stderr.decode()))
    return r.stdout


def chromium(tmp, url, *extra):
    perfil = tempfile.mkdtemp(dir=tmp)
    orden = [NAVEGADOR, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + perfil, *extra, url]
    # Como root Chromium no arranca con su aislamiento; los usuarios normales lo conservan.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        orden.insert(1, "--no-sandbox")
    return subprocess.run(orden, capture_output=True, timeout=120).stdout.decode("utf-8", "replace")


def terminar(nombre):
    """El resumen y el código de salida de la prueba."""
    if not fallos:
        print(nombre + ": todo bien")
    return 1 if fallos else 0
