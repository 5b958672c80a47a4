#pragma once
// El fallo forma parte del resultado de un lector: un valor o un mensaje.

#include <optional>
#include <string>
#include <utility>

namespace zentipo {

template <typename T>
class [[nodiscard]] Resultado {
public:
    static Resultado Ok(T valor) { return Resultado(std::move(valor), {}); }
    static Resultado Fallo(std::string error) { return Resultado(std::nullopt, std::move(error)); }

    explicit operator bool() const { return valor_.has_value(); }
    const T& Valor() const& { return *valor_; }
    T&& Valor() && { return std::move(*valor_); }
    const std::string& Error() const { return error_; }

private:
    Resultado(std::optional<T> v, std::string e) : valor_(std::move(v)), error_(std::move(e)) {}
    std::optional<T> valor_;
    std::string error_;
};

} // namespace zentipo
