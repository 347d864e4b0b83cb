#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_bekleyen_islem.h"
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QThreadPool;

namespace tarvix {

class Kapsayici;
class KasaYerelDepo;

// The catalogue file of a company as read back.
struct KasaUrunDosyasi {
    std::optional<QDateTime> sonTam; // the last complete full sync
    QString surum;
    QList<KasaUrun> urunler;
};

// The till's files by name and record, over one store. Nothing here throws towards the caller:
// a file that cannot be read gives the record's defaults, a failed write keeps the old file and
// the writes of records that must be on disk say whether they are.
class KasaYerel {
public:
    explicit KasaYerel(KasaYerelDepo &depo) : depo_(depo) {}
    explicit KasaYerel(Kapsayici &kapsayici);

    static QString ayarAdi() { return QStringLiteral("ayar"); }
    static QString oturumAdi(qint64 firma, qint64 kullanici);
    static QString bekleyenAdi(KasaBekleyenTur tur, qint64 firma, qint64 kullanici);
    static QString urunAdi(qint64 firma);

    QCoro::Task<KasaAyar> ayarOku();
    QCoro::Task<> ayarYaz(KasaAyar ayar);

    // A missing file is an empty, unlocked session. A file that is there but cannot be read as
    // an object reads as an empty session that is locked: a damaged file must not open the till.
    QCoro::Task<KasaOturumVerisi> oturumOku(qint64 firma, qint64 kullanici);
    // True when the session is on disk.
    QCoro::Task<bool> oturumYaz(qint64 firma, qint64 kullanici, KasaOturumVerisi oturum);
    // Clears the lock of the session file, keeping the rest of it.
    QCoro::Task<> kilitYaz(qint64 firma, qint64 kullanici);
    // Whether the session file says the till is locked; a read that fails counts as not locked
    // (the file store reports its own failure; a damaged file reads as locked).
    QCoro::Task<bool> kilitliMi(qint64 firma, qint64 kullanici);

    QCoro::Task<std::optional<KasaBekleyenIslem>> bekleyenOku(KasaBekleyenTur tur, qint64 firma,
                                                              qint64 kullanici);
    // None writes {} (which reads back as none). True when it is on disk.
    QCoro::Task<bool> bekleyenYaz(KasaBekleyenTur tur, qint64 firma, qint64 kullanici,
                                  std::optional<KasaBekleyenIslem> kayit);

    QCoro::Task<KasaUrunDosyasi> urunOku(qint64 firma);
    // The same product by product: each goes to urun as it is read, on a job of havuz (the file's
    // text and its tree are never held at once), and the version and the last full sync come back
    // with the list left empty. None for a file found damaged on the way, after urun may have had
    // some of its products.
    QCoro::Task<std::optional<KasaUrunDosyasi>>
    urunOkuParcali(qint64 firma, std::function<void(KasaUrun)> urun, QThreadPool *havuz);
    // Encoded and written off the UI thread: the catalogue may hold thousands of products.
    QCoro::Task<> urunYaz(qint64 firma, QString surum, QList<KasaUrun> urunler,
                          std::optional<QDateTime> sonTam);
    // The same from the product copy's list, whose products are made whole where it is encoded.
    QCoro::Task<> urunYaz(qint64 firma, QString surum, KasaUrunListesi urunler,
                          std::optional<QDateTime> sonTam);

private:
    KasaYerelDepo &depo_;
};

// The process's one facade over kasaYerelDepoProvider.
KasaYerel &kasaYerelProvider(Kapsayici &kapsayici);

// Called by the till's sign-out before the session goes: the signed-in user's lock flag is
// cleared. The next sign-in asks for the password, which opens what the PIN opens, and it is
// what the lock itself advises when the user has no PIN; a flag kept across it locked that user
// out for good.
QCoro::Task<> kasaCikistaKilidiBirak(Kapsayici &kapsayici);

} // namespace tarvix
