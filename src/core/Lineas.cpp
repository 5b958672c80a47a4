/*
 * Cuts a text into lines, one per call, keeping only a position and a finished flag. The views
 * handed out point into the caller's text, so they last only as long as it does.
 */
#include "core/Lineas.hpp"

namespace zentipo {

bool LectorLineas::Siguiente(std::string_view& linea)
{
    if (acabado_)
        return false;
    const std::size_t resto = texto_.size() - pos_;
    if (regla_ == FinDeLinea::CrLf) {
        if (texto_.empty()) {
            acabado_ = true;
            return false;
        }
        const auto fin = texto_.find("\r\n", pos_);
        if (fin == std::string_view::npos) {
            // After "a\r\n" pos_ is 3, the size of the text; substr(3) is still valid and gives
            // the last, empty line.
            linea = texto_.substr(pos_);
            acabado_ = true;
        } else {
            linea = texto_.substr(pos_, fin - pos_);
            pos_ = fin + 2;
        }
        return true;
    }
    if (resto == 0) {
        acabado_ = true;
        return false;
    }
    std::size_t fin = std::string_view::npos;
    switch (regla_) {
    case FinDeLinea::Lf: fin = texto_.find('\n', pos_); break;
    case FinDeLinea::CrOCrLf: fin = texto_.find('\r', pos_); break;
    case FinDeLinea::Cualquiera: fin = texto_.find_first_of("\r\n", pos_); break;
    case FinDeLinea::CrLf: break;
    }
    if (fin == std::string_view::npos) {
        linea = texto_.substr(pos_);
        pos_ = texto_.size();
        return true;
    }
    linea = texto_.substr(pos_, fin - pos_);
    pos_ = fin + 1;
    if (regla_ == FinDeLinea::Lf) {
        // Only one CR goes: "a\r\r\n" gives "a\r".
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
    } else if (texto_[fin] == '\r' && pos_ < texto_.size() && texto_[pos_] == '\n') {
        ++pos_;
    }
    return true;
}

} // namespace zentipo
