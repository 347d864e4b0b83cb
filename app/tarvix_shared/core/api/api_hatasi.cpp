#include "app/tarvix_shared/core/api/api_hatasi.h"

namespace tarvix {

ApiException::ApiException(QString message, std::optional<int> kod, ApiErrorKind kind,
                           std::optional<QString> cause)
    : message_(std::move(message)), kod_(kod), kind_(kind), cause_(std::move(cause)),
      utf8_(message_.toStdString()) {}

bool ApiException::operator==(const ApiException &diger) const {
    return message_ == diger.message_ && kod_ == diger.kod_ && kind_ == diger.kind_ && cause_ == diger.cause_;
}

} // namespace tarvix
