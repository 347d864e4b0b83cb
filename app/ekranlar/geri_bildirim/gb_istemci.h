#pragma once

// The product feedback's client over the module transport, under "/geri-bildirim": the records,
// one record's thread, a reply in it and a new record with an optional screenshot. Every failure
// is thrown as GbHata (gb_hata.h); every write carries the caller's request id in "X-Istek-Kimligi".

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// One feedback record as the server sends it: a number truncated, anything else 0; a missing or
// null text empty, any other value its text form.
struct GbKayit {
    qint64 id = 0;
    qint64 okunmamis = 0;
    QString ticketNo;
    QString turEtiket;
    QString baslik;
    QString aciklama;
    QString durum;
    QString durumEtiket;
    QString gonderen;
    QString createdAt;

    static GbKayit json(const Json &j);
};

// One read of the list: its records, the status chips (value, label) and whether it is the
// company's whole list.
struct GbListe {
    QList<GbKayit> kayitlar;
    QList<std::pair<QString, QString>> durumlar;
    bool firmaKapsami = false;

    static GbListe json(const Json &veri);
};

// A text of a JSON value by the same rule.
QString gbMetin(const Json &j, const char *anahtar);

// The text a screen shows for a failure: the record's, else the fixed one.
QString gbHataMetni(const std::exception_ptr &hata);

class GbIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr const char *kIstemciBilgi = "Tarvix Masaüstü " TARVIX_SURUM;

    explicit GbIstemci(Kapsayici &kapsayici);
    explicit GbIstemci(HttpClient &client);

    // "data" when it is an object, else an empty object.
    QCoro::Task<Json> liste(QString durum);
    QCoro::Task<Json> detay(qint64 id);
    QCoro::Task<> mesaj(qint64 id, QString metin, QString kimlik);
    // The new record's "ticket_no"; empty when the answer names none.
    QCoro::Task<QString> gonder(QString tur, QString baslik, QString aciklama,
                                std::optional<YuklenecekGorsel> goruntu, QString kimlik);

private:
    ModulAktarim aktarim_;
};

GbIstemci &gbIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
