#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/satis_emri/se_veri.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// A return whose outcome is open, the base record marked belirsiz: the request may have reached
// the server but no whole answer came (a time-out, the connection lost after sending, a 5xx or a
// reply that is no envelope). The caller reloads the order and may send it again only under the
// same request id.
class SeBelirsizYazma : public ModulHatasi {
public:
    static inline const QString kMetin =
        QStringLiteral("Sunucudan yanıt alınamadı; iade kaydedilmiş olabilir. Emir yeniden okundu: İade "
                       "sütununu kontrol edin, gerekirse aynı iadeyi yeniden gönderin.");
    // The open outcome of that record, with the return's text.
    explicit SeBelirsizYazma(const ModulHatasi &temel);
};

// The sales orders' client over the module transport: reads under "/satis-emri/…" (the envelope's
// "data" through the records' readers) and the commands, each answering the server's message,
// every failure with the shared client's texts. Nothing is cached and nothing is sent twice by the
// client.
class SatisEmriIstemci {
public:
    explicit SatisEmriIstemci(Kapsayici &kapsayici);
    explicit SatisEmriIstemci(HttpClient &istemci);

    QCoro::Task<SatisEmriListesi> hazirlik(QString sekme);
    QCoro::Task<SatisEmriListesi> kuyruk(QString sekme);
    QCoro::Task<SatisEmriDetay> detay(qint64 emirId);

    // hedefler: line id as text → the quantity the line shall have prepared after the call.
    QCoro::Task<QString> hazirla(qint64 emirId, Json hedefler);
    QCoro::Task<QString> rezerveTamamla(qint64 emirId);
    QCoro::Task<QString> kalanIptal(qint64 emirId);
    // adetler: line id as text → the quantity returned. The request id travels in
    // "X-Istek-Kimligi" (the body stays as it is); an open outcome throws SeBelirsizYazma.
    QCoro::Task<QString> iade(qint64 emirId, Json adetler, QString neden, QString kimlik);
    QCoro::Task<QString> iptal(qint64 emirId, QString neden);
    QCoro::Task<QString> harici(qint64 emirId, QString faturaNo);

private:
    QCoro::Task<Json> oku(QString yol, QString sekme);
    // oku, its data read as the record T.
    template <class T> QCoro::Task<T> kayitOku(QString yol, QString sekme);
    QCoro::Task<QString> yaz(QString yol, Json govde, QString kimlik = {}, bool iade = false);

    ModulAktarim aktarim_;
};

// The client of the session's shared HTTP client; screens ask for it at each use.
SatisEmriIstemci &satisEmriIstemciProvider(Kapsayici &kapsayici);

// A new request id of a sales-order write ("se-…").
QString seIstekKimligi();

// The text any sales-order screen shows for a failure: an ApiException's message, else
// "İşlem tamamlanamadı, tekrar deneyin.".
QString seHataMetni(std::exception_ptr hata);

} // namespace tarvix
