#pragma once

// The production windows: the recipe detail, the recipe editor, the new order and the order
// detail. Each opens as a modal box over baglam's window and completes with true exactly when it
// changed the server's data; the opener then refreshes. Every write goes under its request id on
// the uncertain-write flow (uretim_yazici.h).
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/ekranlar/uretim/uretim_saglayicilar.h"
#include "app/ekranlar/uretim/uretim_veri.h"
#include "app/kit/dpx_onay.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

QCoro::Task<bool> urReceteDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 receteId);
QCoro::Task<bool> urEmirDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 emirId);
// mevcut: the draft to edit; none for a new recipe.
QCoro::Task<bool> urReceteEditoru(QWidget *baglam, Kapsayici &oturum,
                                  std::optional<UrReceteDetay> mevcut = std::nullopt);
// kartId above 0: the product is fixed (opened from its recipe).
QCoro::Task<bool> urEmirOlusturPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 kartId = 0,
                                         QString kartAd = {});

// What the windows ask the user, replaceable by tests.
struct UrSorular {
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onay, DpxOnayAyari ayar)> onay;
    std::function<QCoro::Task<>(QWidget *baglam, QString baslik, QString metin)> hata;
    static UrSorular varsayilan();
};

// The values of a production record.
struct UrKayitGirdisi {
    QString saglam;
    QString hatali;
    QString not_;
};

// The recipe detail window (urReceteDetayPenceresi shows it).
class UrRecetePenceresi : public UrPencere {
    Q_OBJECT
public:
    UrRecetePenceresi(Kapsayici &oturum, qint64 receteId, QWidget *ust = nullptr);
    ~UrRecetePenceresi() override;

    UrSorular sorular = UrSorular::varsayilan();
    // The editor and the new-order window it opens, replaceable by tests.
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, UrReceteDetay)> editoruAc;
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, qint64, QString)> emirAc;

    bool mesgul() const { return mesgul_; }
    UrYazici *acikYazma() const;

    QCoro::Task<> duzenle();
    QCoro::Task<> yeniVersiyon();
    QCoro::Task<> aktiflestir();
    QCoro::Task<> pasifeAl();
    QCoro::Task<> emirAcIste();
    QCoro::Task<> sil();
    QCoro::Task<> yenidenGonder();
    QCoro::Task<> vazgec();

private:
    void ciz();
    QWidget *govdeKur(const UrReceteDetay &d);
    QList<QWidget *> eylemlerKur(const UrReceteDetay &d);
    UrYazici *yazici(const QString &tur);
    QCoro::Task<> calistir(UrYazici *y, Json govde, QString basari, bool kapatir);

    Kapsayici &oturum_;
    qint64 receteId_;
    UrReceteSaglayici::Izleme izleme_;
    UrOzetSaglayici::Izleme ozet_;
    QHash<QString, UrYazici *> yazicilar_;
    bool mesgul_ = false;
};

// The order detail window (urEmirDetayPenceresi shows it).
class UrEmirPenceresi : public UrPencere {
    Q_OBJECT
public:
    UrEmirPenceresi(Kapsayici &oturum, qint64 emirId, QWidget *ust = nullptr);
    ~UrEmirPenceresi() override;

    UrSorular sorular = UrSorular::varsayilan();
    // The record dialog: its start values in, the values "Kaydet" closed it with out (none: closed
    // without). By default the kit's form window.
    std::function<QCoro::Task<std::optional<UrKayitGirdisi>>(QWidget *baglam, QString baslik, QString birim,
                                                             UrKayitGirdisi baslangic)>
        kayitSor;

    bool mesgul() const { return mesgul_; }
    // The write whose outcome is open, if any.
    UrYazici *acikYazma() const;

    // The actions (also the buttons' work).
    QCoro::Task<> gecis(QString hedef);
    QCoro::Task<> uretimKaydi();
    QCoro::Task<> geriAl(qint64 kayitId);
    QCoro::Task<> kontrol();
    QCoro::Task<> sil();
    QCoro::Task<> yenidenGonder();
    QCoro::Task<> vazgec();

    // The good quantity a new record starts with: planned less produced, never below 0.
    static double kalan(const UrEmir &e);

private:
    void ciz();
    QWidget *govdeKur(const UrEmirDetay &);
    QList<QWidget *> eylemlerKur(const UrEmirDetay &);
    UrYazici *yazici(const QString &tur, qint64 kimlik);
    QCoro::Task<> calistir(UrYazici *y, Json govde, Json ek, QString basari, bool kapatir);

    Kapsayici &oturum_;
    qint64 emirId_;
    UrEmirSaglayici::Izleme izleme_;
    UrOzetSaglayici::Izleme ozet_;
    QHash<QString, UrYazici *> yazicilar_;
    bool mesgul_ = false;
};

} // namespace tarvix
