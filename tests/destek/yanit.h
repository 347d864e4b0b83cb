#pragma once

#include "tests/destek/alinan_istek.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace tarvix::test {

// {Content-Type: application/json}
Basliklar jsonBasliklari();

// What the scripted server does with one request: an answer, or one of the failures a client
// must survive. Build one with the static functions, then add a delay or a cut if needed.
struct Yanit {
    enum class Tur {
        Normal,
        Dusur,    // reads the request, then closes the connection without sending a byte (Qt
                  // may send the request again once, HttpClient only a GET or HEAD: see
                  // BetikliSunucu)
        Askida,   // never answers: the client has to give up by itself
        YarimKes, // sends the head (with the full Content-Length) and part of the body, then closes
        Akis,     // a body of akisBayt bytes made while it is sent, as fast as the client takes it,
                  // chunked or with its Content-Length; the server never holds more than a little
    };

    int durum = 200;
    QByteArray govde;
    Basliklar basliklar = jsonBasliklari();
    Tur tur = Tur::Normal;
    int gecikmeMs = 0;
    qsizetype kesilecekBayt = 0; // YarimKes: bytes of the body sent before the close
    qint64 akisBayt = 0;         // Akis: the body's length
    bool parcali = false;        // Akis: chunked rather than with a Content-Length

    static Yanit ham(int durum, QByteArray govde, Basliklar basliklar = jsonBasliklari());
    static Yanit json(int durum, const nlohmann::ordered_json &govde);
    // The server's envelope {"success", "message", "data"}.
    static Yanit zarf(int durum, bool success, const QString &message,
                      const nlohmann::ordered_json &data = nullptr);
    // A redirect is only a status and a Location header.
    static Yanit yonlendir(int durum, const QString &konum);
    static Yanit dusur();
    static Yanit askida();
    // A 200 whose body of bayt bytes is sent at full speed, chunked or with its length.
    static Yanit akis(qint64 bayt, bool parcali, Basliklar basliklar = {});

    // The same answer (or drop, or cut) after ms milliseconds.
    Yanit gecikmeli(int ms) const;
    // The same answer cut after its first bayt bytes of body.
    Yanit yarimKes(qsizetype bayt) const;
};

} // namespace tarvix::test
