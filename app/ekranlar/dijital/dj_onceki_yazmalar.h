#pragma once

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class BelirsizBant;
class Kapsayici;

// One kind of the agency's creates whose window does not outlive its answer (a new task, an
// upload, a bulk AI job): how its pending records are named, read back and sent again.
struct DjOncekiTur {
    using Gonderim = YazmaAkisi<Json, DjHata>::Gonderim;

    // The records' key, or the keys' prefix when it ends with ':' ("gorev:yeni", "dosya:").
    QString anahtar;
    // The band's object name; its buttons are named "<ad>-sorgula", "<ad>-kaydedildi" and
    // "<ad>-tekrar".
    QString ad;
    // What one record was, for the band ("“Afiş” görevi").
    std::function<QString(const BekleyenYazma &)> tanim;
    // Whether the server holds what the record sent; throws when that cannot be told.
    std::function<QCoro::Task<bool>(DijitalIstemci istemci, BekleyenYazma kayit)> bul;
    // The record's send under its id; none when it cannot go again (its file is gone), and then
    // neden says why.
    std::function<std::optional<Gonderim>(const DijitalIstemci &istemci, const BekleyenYazma &kayit)>
        gonderim;
    QString neden{};
};

// The writes of one kind that an earlier run left open in the agency's pending file, shown where
// the user meets them: the screen that reads their records calls oku once with its first read,
// and each is read back then. Found, it is settled as stored (the shared flow's
// okunanlaSonuclandir), its pending record goes and a short notice says so; not found, or when it
// cannot be told, the band shows it with its ways out: read back again, the user's word that it
// is stored, and the same write again under its own id (only for a record that can go again).
// Records this session put are its windows' own and are left to them.
class DjOncekiYazmalar : public QWidget {
    Q_OBJECT
public:
    using Akis = YazmaAkisi<Json, DjHata>;

    DjOncekiYazmalar(Kapsayici &oturum, DjOncekiTur tur, QWidget *ust = nullptr);
    ~DjOncekiYazmalar() override;

    // The screen's first read: every open record read back once; later calls do nothing.
    QCoro::Task<> oku();
    // The band's ways out.
    QCoro::Task<> sorgula();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarGonder();

    int acikSayisi() const;
    BelirsizBant *bant() const { return bant_; }

Q_SIGNALS:
    // Writes were found or made stored: the screen reads its list again.
    void kaydedildi();

private:
    struct Kayit {
        QString anahtar;
        BekleyenYazma yazma;
        QPointer<Akis> akis;
        bool gonderilebilir = false;
    };

    QList<Kayit> aciklar() const;
    void guncelle();
    // Counted as stored: the notice and the screen's new read.
    void bildir(int sayi);

    Kapsayici &oturum_;
    DjOncekiTur tur_;
    QList<Kayit> kayitlar_;
    BelirsizBant *bant_ = nullptr;
    bool okundu_ = false;
    bool ilkOkumaBitti_ = false;
    bool calisiyor_ = false;
};

} // namespace tarvix
