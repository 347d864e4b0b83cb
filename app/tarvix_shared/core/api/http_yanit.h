#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QUrl>

#include <utility>

namespace tarvix {

using HttpBasliklar = QList<std::pair<QByteArray, QByteArray>>;

// One answer of the server, of any status up to 599.
struct HttpYanit {
    int durum = 0;
    HttpBasliklar basliklar;
    // A JSON answer decoded (object, list, text, number); any other answer, and a JSON answer that
    // does not parse, as a JSON string holding its text. Null for an empty JSON answer and for
    // answers asked for as bytes.
    Json govde;
    QByteArray bayt; // the body as it came
    QUrl adres;      // the address that was asked
    // The headers the request went out with, after every request handler: the token a 401
    // answers is told by these.
    HttpBasliklar istekBasliklari;

    // First header of that name, compared without case; empty when missing.
    QByteArray baslik(QByteArrayView ad) const;
    // The same among istekBasliklari.
    QByteArray istekBasligi(QByteArrayView ad) const;
};

} // namespace tarvix
