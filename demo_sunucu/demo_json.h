#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace tarvix::demo {

// ordered_json keeps key order and tells 2 from 2.0, as the program's readers expect.
using Json = nlohmann::ordered_json;

// Compact UTF-8 text; a string with broken UTF-8 is written with replacement characters
// instead of throwing halfway through an answer.
QByteArray jsonYaz(const Json &deger);
// The parsed value, or a discarded value (`is_discarded()`) when the text is not JSON.
Json jsonOku(const QByteArray &metin);

inline std::string std8(const QString &metin) {
    return metin.toStdString();
}
// The text of a JSON string; empty for anything else.
QString jsonMetni(const Json &deger);

} // namespace tarvix::demo
