#pragma once

// The production windows: the recipe detail, the recipe editor, the new order and the order
// detail. Each opens as a modal box over baglam's window and completes with true exactly when it
// changed the server's data; the opener then refreshes. Every write goes under its request id on
// the uncertain-write flow (uretim_yazici.h).
#include "app/ekranlar/uretim/uretim_saglayicilar.h"
#include "app/ekranlar/uretim/uretim_veri.h"
#include "app/ekranlar/uretim/uretim_yazma_penceresi.h"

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

// The values of a production record.
struct UrKayitGirdisi {
    QString saglam;
    QString hatali;
    QString not_;
};

// The recipe detail window (urReceteDetayPenceresi shows it).
class UrRecetePenceresi : public UrYazmaPenceresi {
    Q_OBJECT
public:
    UrRecetePenceresi(Kapsayici &oturum, qint64 receteId, QWidget *ust = nullptr);
    ~UrRecetePenceresi() override;

    // The editor and the new-order window it opens, replaceable by tests.
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, UrReceteDetay)> editoruAc;
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, qint64, QString)> emirAc;

    QCoro::Task<> duzenle();
    QCoro::Task<> yeniVersiyon();
    QCoro::Task<> aktiflestir();
    QCoro::Task<> pasifeAl();
    QCoro::Task<> emirAcIste();
    QCoro::Task<> sil();

private:
    void ciz() override;
    void tazele() override;
    QWidget *govdeKur(const UrReceteDetay &d);
    QList<QWidget *> eylemlerKur(const UrReceteDetay &d);
    UrYazici *yazici(const QString &tur);

    qint64 receteId_;
    UrReceteSaglayici::Izleme izleme_;
    UrOzetSaglayici::Izleme ozet_;
};

// The order detail window (urEmirDetayPenceresi shows it).
class UrEmirPenceresi : public UrYazmaPenceresi {
    Q_OBJECT
public:
    UrEmirPenceresi(Kapsayici &oturum, qint64 emirId, QWidget *ust = nullptr);
    ~UrEmirPenceresi() override;

    // The record dialog: its start values in, the values "Kaydet" closed it with out (none: closed
    // without). By default the kit's form window.
    std::function<QCoro::Task<std::optional<UrKayitGirdisi>>(QWidget *baglam, QString baslik, QString birim,
                                                             UrKayitGirdisi baslangic)>
        kayitSor;

    // The actions (also the buttons' work).
    QCoro::Task<> gecis(QString hedef);
    QCoro::Task<> uretimKaydi();
    QCoro::Task<> geriAl(qint64 kayitId);
    QCoro::Task<> kontrol();
    QCoro::Task<> sil();

    // The good quantity a new record starts with: planned less produced, never below 0.
    static double kalan(const UrEmir &e);

private:
    void ciz() override;
    void tazele() override;
    QWidget *govdeKur(const UrEmirDetay &);
    QList<QWidget *> eylemlerKur(const UrEmirDetay &);
    UrYazici *yazici(const QString &tur, qint64 kimlik);

    qint64 emirId_;
    UrEmirSaglayici::Izleme izleme_;
    UrOzetSaglayici::Izleme ozet_;
};

} // namespace tarvix
