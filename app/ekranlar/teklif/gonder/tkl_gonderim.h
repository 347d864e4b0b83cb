#pragma once

// What the send screen reads of a quote (GET "/teklif/belgeler/{id}/gonderim": archived PDFs, the
// send history, share links, the customer's decisions, the default texts) and the answer of a
// send. Immutable records read leniently: a missing or ill-typed value is its default, list items
// without a positive id are dropped (decisions are all kept), the server's order is kept.

#include "app/ekranlar/teklif/gonder/tkl_gonderim_kurallari.h"

#include <QList>
#include <QString>

namespace tarvix {

struct TeklifArsivDosyasi {
    qint64 id = 0;
    qint64 revizyon = 0;
    qint64 boyut = 0; // bytes
    QString durum{};
    QString dosyaAdi{}; // "belge.pdf" when the server names none
    QString tarih{};    // the server's text

    static TeklifArsivDosyasi json(const Json &v);
};

struct TeklifLink {
    qint64 id = 0;
    qint64 revizyon = 0;
    qint64 goruntulemeSayisi = 0;
    qint64 indirmeSayisi = 0;
    QString gecerlilikBitis{};
    QString sonGoruntuleme{};
    QString url{};
    bool iptal = false;

    static TeklifLink json(const Json &v);
};

// A decision the customer took on the shared quote.
struct TeklifKarar {
    QString olay{}; // the event code
    QString imzaAd{};
    QString imzaUnvan{};
    QString not_{};
    QString tarih{};

    static TeklifKarar json(const Json &v);
    // "Kabul etti", "Reddetti", "Revizyon istedi", else the code itself.
    QString etiket() const;
};

struct TeklifGonderimVerisi {
    QList<TeklifArsivDosyasi> arsiv{};
    QList<TeklifGonderimKaydi> gecmis{};
    QList<TeklifLink> linkler{};
    QList<TeklifKarar> kararlar{};
    QString varsayilanKonu{};
    QString varsayilanMetin{};
    QString waMetin{};

    // From the content map of the answer.
    static TeklifGonderimVerisi json(const Json &icerik);
};

// The answer of a send; a duplicate the server refused arrives here too (basarili false,
// mukerrer true).
struct TeklifGonderSonucu {
    qint64 gonderimId = 0;
    bool mukerrer = false;
    bool basarili = false;
    QString link{}; // the share link put into the message
    QString url{};  // the click-to-chat address of a WhatsApp send
    QString mesaj{};
    QString not_{};
};

} // namespace tarvix
