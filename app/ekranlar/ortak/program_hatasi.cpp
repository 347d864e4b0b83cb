/*
 * Sorts exceptions by their runtime type, derived classes included: a std::invalid_argument counts
 * through std::logic_error, while a plain std::runtime_error gives false. The other types are
 * tested one by one because they do not derive from std::logic_error.
 */
#include "app/ekranlar/ortak/program_hatasi.h"

#include "app/tarvix_shared/core/json.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace tarvix {

bool programHatasi(const std::exception &e) {
    return dynamic_cast<const std::logic_error *>(&e) || dynamic_cast<const std::bad_cast *>(&e) ||
           dynamic_cast<const std::bad_typeid *>(&e) || dynamic_cast<const std::bad_optional_access *>(&e) ||
           dynamic_cast<const std::bad_variant_access *>(&e) ||
           dynamic_cast<const std::bad_function_call *>(&e) || dynamic_cast<const Json::type_error *>(&e) ||
           dynamic_cast<const Json::invalid_iterator *>(&e) || dynamic_cast<const Json::out_of_range *>(&e);
}

} // namespace tarvix
