#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace tarvix::test {

using Basliklar = QList<QPair<QByteArray, QByteArray>>;

// One request the scripted server received, as it arrived.
struct AlinanIstek {
    QByteArray yontem; // upper case: "GET", "POST", …
    QString yol;       // decoded path, without the query
    QUrlQuery sorgu;
    Basliklar basliklar; // in the order they came
    QByteArray govde;

    // First header of that name, compared without case; empty when missing.
    QByteArray baslik(QByteArrayView ad) const;
    bool baslikVar(QByteArrayView ad) const;
    QString sorguDegeri(const QString &ad) const; // fully decoded

    // The body read as JSON, keys in their order and 2 apart from 2.0; null when the body is
    // not JSON (jsonMu tells a JSON null apart from that).
    nlohmann::ordered_json json() const;
    bool jsonMu() const;

    // The body read as application/x-www-form-urlencoded ("+" is a space).
    QUrlQuery form() const;
    QString formDegeri(const QString &ad) const; // fully decoded
};

} // namespace tarvix::test
