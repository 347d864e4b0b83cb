#pragma once

// The quick coupon generator: 1 to 50 codes of the web store in one go, asked for in chunks of the
// size the server gives (10 by default), all with the same discount, basket limit, validity and
// per-customer limit; the codes for copying or as a CSV file. Each chunk goes under its own
// "X-Istek-Kimligi", kept while the form is unchanged: a chunk whose answer was lost stops the
// generation with the uncertain band over a held form, whose only way on is the same chunks again
// under the same ids, so the server answers the codes it already made instead of making them twice.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace tarvix {

class BelirsizBant;
class DpxDugme;
class DpxFormDurumu;
class DpxGirdi;
class DpxSayiSatiri;
struct DpxSayiKurali;
class DpxOnayKutusu;
class EtAktarim;
class Kapsayici;
template <class T> class DpxSecici;

// A default value as a number field's text: 0 or no number gives "", a whole number its digits,
// another its shortest decimals, with "," for ".".
QString _sayiMetni(const Json &deger);

struct KuponHizliVarsayilan {
    int parca = 10;
    Json varsayilan = Json::object();

    static KuponHizliVarsayilan json(const Json &veri);
};

struct KuponHizliUretim {
    QString hata{};
    QList<Json> olusan{};

    static KuponHizliUretim json(const Json &veri);
};

class KuponHizliIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYol = QStringLiteral("/eticaret/kampanya/kupon-hizli");

    explicit KuponHizliIstemci(Kapsayici &oturum);
    explicit KuponHizliIstemci(const EtAktarim &aktarim);

    QCoro::Task<KuponHizliVarsayilan> varsayilan() const;
    // One chunk (95 s) under its request id.
    QCoro::Task<KuponHizliUretim> uret(Json govde, QString kimlik) const;

private:
    const EtAktarim *aktarim_;
};

KuponHizliIstemci &kuponHizliIstemciProvider(Kapsayici &oturum);

// The CSV of the made coupons: the byte order mark, ";" between quoted cells (a field a
// spreadsheet would run as a formula guarded, the amounts kept as Turkish numbers), CR LF.
QString kuponCsvMetni(const QList<Json> &sonuclar);
// The chosen path with ".csv" unless it ends so in any case.
QString kuponCsvYolu(const QString &yol);
// The save dialog the generator asks through (the kit's dpxCsvYoluSor unless replaced).
using KuponCsvYolSorucu = std::function<QString(QWidget *ust, const QString &onerilenAd)>;
KuponCsvYolSorucu &kuponCsvYolSorucuProvider();

// The generator's form and results without the window.
class KuponHizliDurumu : public QObject {
    Q_OBJECT
public:
    static inline const QString kSayiHatasi = QStringLiteral("Kaç kod: 1 ile 50 arasında olmalı.");

    KuponHizliDurumu(const KuponHizliIstemci &istemci, QDate bugun, QObject *ust = nullptr);

    QString tur = QStringLiteral("2");
    QString deger, alt, kisi = QStringLiteral("1"), bas, bit, sayi = QStringLiteral("1"), onek, baslik;
    bool varsayilanKaydet = false;
    int parca = 10;
    QString hata;
    QList<Json> sonuclar;
    // The last generation stopped on a lost answer: until a resend is answered nothing but the
    // same chunks under the same ids goes out.
    bool belirsiz = false;

    // A generation runs: the one save is busy on the editor's state.
    bool mesgul() const;
    // The state of the window the form is in (its own until then), whose save a generation is.
    void durumAyarla(DpxFormDurumu *durum);

    QCoro::Task<> varsayilanlariYukle();
    void varsayilanUygula(const KuponHizliVarsayilan &v);
    // The form read and its codes asked for; while belirsiz, the same as yenidenGonder.
    QCoro::Task<> _olustur();
    // The open generation again: the bodies and ids it was sent with, from the chunk whose answer
    // was lost on (the chunks answered before it keep their codes). Nothing while none is open.
    QCoro::Task<> yenidenGonder();
    // The rules the typed numbers are read by: the discount's by its type (an amount, or a rate up
    // to 100), the basket limit's (an amount) and the per-customer limit's (a whole number).
    DpxSayiKurali degerKurali() const;
    static DpxSayiKurali altKurali();
    static DpxSayiKurali kisiKurali();
    // The first refusal of the typed numbers (the reader's sentence, the question of "12.50"
    // included); none when all three read. An empty limit is 0, "no limit".
    std::optional<QString> sayiHatasi() const;
    // The request of a chunk of n codes, the typed numbers as the reader read them.
    Json istek(int n, bool ilk) const;
    QStringList kodlar() const;
    const QDate &bugun() const { return bugun_; }

Q_SIGNALS:
    void degisti();

private:
    // The generation as the editor's one save.
    QCoro::Task<> gonder();
    // The chunks from yanitlanan_ on, each of kimlikFormu_ under its kept id; whether an answer
    // was lost.
    QCoro::Task<bool> parcalariGonder();

    const KuponHizliIstemci *istemci_;
    QPointer<DpxFormDurumu> durum_;
    QDate bugun_;
    // The body the ids belong to (the whole count in "sayi") and the chunk size it was cut by.
    Json kimlikFormu_;
    int kimlikParca_ = 0;
    QStringList kimlikler_;
    // Chunks of the current ids answered, and the codes they asked for.
    int yanitlanan_ = 0;
    int yanitlananKod_ = 0;
};

// The body of the window ("Hızlı kupon"): the form, the error, the progress, the codes and their
// buttons; the editor window around it holds "Vazgeç" and "Oluştur".
class KuponHizli : public QWidget {
    Q_OBJECT
public:
    KuponHizli(const KuponHizliIstemci &istemci, QDate bugun, QWidget *ust = nullptr);

    KuponHizliDurumu *durum() const { return d_; }
    // Runs the CSV export.
    QCoro::Task<> _csv();
    // "Oluştur" (and Ctrl+S): the form read and its codes asked for, unless a generation runs or
    // the codes are made; while a generation is open, its resend.
    void olustur();
    // No code made yet, or the last generation was cut by a lost answer.
    bool olusturulabilir() const;
    // Typed into while no code is made yet, or a generation's outcome open.
    bool kirli() const;
    // The band of an open generation ("Aynı işlemle yeniden gönder").
    BelirsizBant *bant() const { return bant_; }

    static inline const QString kYenidenGonder = QStringLiteral("Aynı işlemle yeniden gönder");

private:
    void ciz();
    void formuOku();

    KuponHizliDurumu *d_;
    DpxSecici<QString> *tur_;
    DpxGirdi *deger_, *alt_, *bas_, *bit_, *sayi_, *kisi_, *baslik_, *onek_;
    DpxSayiSatiri *degerSatiri_ = nullptr;
    QLabel *degerEtiketi_, *hata_, *baslikSonuc_;
    DpxOnayKutusu *varsayilan_;
    QProgressBar *ilerleme_;
    QPlainTextEdit *kodlar_;
    DpxDugme *kopyala_, *csv_;
    BelirsizBant *bant_;
    bool yazildi_ = false;
};

// Shows the dialog over baglam's window; true when it closed with any coupon made.
QCoro::Task<bool> kuponHizliPenceresi(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
