#pragma once

// Meta types that many tests' data rows use, declared once for the whole test tree: a second
// declaration of one type in a translation unit does not compile, so test files that each declared
// them could not share a batch of their folder's program.

#include "app/tarvix_shared/core/json_fwd.h"
#include "tests/destek/yanit.h"

#include <QMetaType>

#include <optional>

namespace tarvix {
// Declared, not included: the error record's header would come with it into every test file.
enum class ApiErrorKind;
} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::Json)
Q_DECLARE_METATYPE(tarvix::ApiErrorKind)
Q_DECLARE_METATYPE(tarvix::test::Yanit)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
